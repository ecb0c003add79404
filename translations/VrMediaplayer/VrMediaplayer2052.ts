<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>PlayerStartup</name>
        <message>
            <source>Parameters:
-mediapath "[path]"
-autostart
</source>
            <translation>参数：
-mediapath "[路径]"
-autostart
</translation>
        </message>
        <message>
            <source>Playing films of H.264 and AAC (most .mp4 files)</source>
            <translation>播放 H.264 和 AAC 格式的影片（大多数 .mp4 文件）</translation>
        </message>
    </context>
</TS>
