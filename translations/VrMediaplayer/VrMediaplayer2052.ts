<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MediaPlayerController</name>
    <message>
        <source>the decoders of its format are not installed (the Debian package %1)</source>
        <translation>未安装其格式的解码器（Debian 软件包 %1）</translation>
    </message>
    <message>
        <source>the player could not read it</source>
        <translation>播放器无法读取它</translation>
    </message>
</context>
<context>
    <name>MyVideoPlayerWidget</name>
    <message>
        <source>the file is not there</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The film &apos;%1&apos; cannot be played: %2.</source>
        <translation>无法播放影片“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>PlayerStartup</name>
    <message>
        <source>Parameters:
-mediapath &quot;[path]&quot;
-autostart
</source>
        <translation>参数：
-mediapath &quot;[路径]&quot;
-autostart
</translation>
    </message>
    <message>
        <source>Playing films of H.264 and AAC (most .mp4 files)</source>
        <translation>播放 H.264 和 AAC 格式的影片（大多数 .mp4 文件）</translation>
    </message>
</context>
</TS>
