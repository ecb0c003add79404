#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and UBSan) into build-fuzz/
# and runs them. test.sh only builds them (the CTest test fuzz_targets_build, label "fuzz", in
# build-test/fuzz-build/); the runs are this script's alone.
#   scripts/fuzz.sh                        every target for 600 s, one after another
#   scripts/fuzz.sh --parallel [seconds]   every target at once, one process each (600 s by default),
#                                          each logging to build-fuzz/logs/<target>.log
#   scripts/fuzz.sh copydata_frame 60      one target for 60 s
#   scripts/fuzz.sh --build                build only
# Targets: copydata_frame, boardlink_records, toollink_frames, board_file, slide_file,
# relation_file, unpacker, iwb_content, roster_workbook, toollink_commands, pptx_package,
# library_replies, hid_reports, serial_frames, resource_index, handover_records. Each run starts from
# build-fuzz/corpus/<target>/ (seeded from the tests' frames, records and files on the first run,
# grown by every run) and leaves what it finds (crash-*, leak-*, timeout-*, oom-*) in
# build-fuzz/findings/<target>/.
source "$(dirname "$0")/common.sh"
kt_install_packages
kt_install_packages "$KT_SOURCE_DIR/scripts/fuzz-packages.txt"

BUILD_DIR="${BUILD_DIR:-$KT_SOURCE_DIR/build-fuzz}"
TARGETS=(copydata_frame boardlink_records toollink_frames board_file slide_file relation_file unpacker
         iwb_content roster_workbook toollink_commands pptx_package library_replies hid_reports
         serial_frames resource_index handover_records)

export CCACHE_BASEDIR="$KT_SOURCE_DIR" CCACHE_NOHASHDIR=true
cmake -S "$KT_SOURCE_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DKT_FUZZ=ON -DKT_BUILD_TESTS=OFF -DKT_BUILD_BENCHMARKS=OFF
cmake --build "$BUILD_DIR" --target fuzz_all
[[ "${1:-}" == "--build" ]] && exit 0

# Seeds: the frames and records the channel's tests send, the document files of the tests'
# fixtures and the packages the unpacker's tests write.
seed() {
    local corpus="$BUILD_DIR/corpus/$1"
    [[ -n "$(ls -A "$corpus" 2>/dev/null)" ]] && return 0
    mkdir -p "$corpus"
    python3 - "$1" "$corpus" "$KT_SOURCE_DIR" <<'PY'
import glob, io, os, struct, sys, zipfile
target, corpus, source = sys.argv[1], sys.argv[2], sys.argv[3]
fixtures = os.path.join(source, 'main/widget/tests/data/recovery')
def fixture_files(pattern):
    return {os.path.relpath(p, fixtures).replace('/', '_'): open(p, 'rb').read()
            for p in sorted(glob.glob(os.path.join(fixtures, pattern), recursive=True))}
declaration = b'<?xml version="1.0" encoding="UTF-8"?>\n'
def nested(root, depth):
    return declaration + b'<' + root + b'>' + b'<g id="x">' * (depth - 1) + b'</g>' * (depth - 1) + b'</' + root + b'>'
def frame(kind, tag, record, number=74):
    return struct.pack('<IQQI', number, kind, tag, len(record)) + record
pens = struct.pack('<6i', 1, 2, 1, 1, 2, 0)
point = struct.pack('<7i', 1, 3, 1200, 800, 10, 10, 0)
records = {
    'pen_status': (2, 12, pens), 'touch_point': (8, 12, point), 'hotkey': (4, 12, struct.pack('<i', 4105)),
    'config_changed': (7, 12, b''), 'four_point_connected': (12, 0, struct.pack('<i', 1)),
    'hand_over': (0, 10014, 'Übung.KTF'.encode()), 'keypad_text': (0x125B, 12, bytes(22)),
}
def tool_frame(payload):
    return b'TSMT' + str(len(payload) + 7).encode().ljust(4, b'\0') + payload + b'END'
seeds = {}
if target == 'copydata_frame':
    for name, (kind, tag, record) in records.items():
        seeds[name] = b'\x00' + frame(kind, tag, record)
    seeds['two_in_pieces'] = b'\x06' + frame(2, 12, pens) + frame(7, 12, b'')
    seeds['not_copydata'] = b'\x00' + frame(2, 12, b'abcd', number=12)
    seeds['too_large'] = b'\x00' + struct.pack('<IQQI', 74, 2, 12, 0x7fffffff)
    seeds['answer'] = b'\x00' + struct.pack('<Iq', 74, 0)
elif target == 'toollink_frames':
    seeds['drawn'] = b'\x00' + tool_frame(b'5;')
    seeds['greeting_hide_show'] = b'\x00' + tool_frame(b'0;Sprel Pro V2') + tool_frame(b'2;') + tool_frame(b'1;')
    seeds['line_in_pieces'] = b'\x04' + tool_frame(b'3;120;80;400;80;') + tool_frame(b'4;500;300;200;0;37.5')
    seeds['empty'] = b'\x00' + tool_frame(b'')
    seeds['longest'] = b'\xff' + tool_frame(b'x' * 9992)
    seeds['stray_byte'] = b'\x00' + b'x' + tool_frame(b'1;a.png')
elif target == 'board_file':
    seeds.update(fixture_files('*/Board.xml'))
    seeds['grouped'] = (b'<Board><Data><SlideCount>3</SlideCount><Slides>a;b;c;</Slides><Groups>'
                        b'<Group id="g1" name="Br\xc3\xbcche"><Slide id="a"><Note>first</Note></Slide><Slide id="b"/></Group>'
                        b'<Group id="g2" name="Rest"><Slide id="c"/></Group></Groups></Data></Board>')
    seeds['at_the_limit'] = nested(b'Board', 256)
elif target == 'slide_file':
    seeds.update(fixture_files('*/Slides/*.xml'))
    seeds['page'] = (declaration + b'<Slide><Data><FillType>Color</FillType><FillValue>#FFFFFF</FillValue>'
                     b'<BackgroundRect>0,0,1920,1080</BackgroundRect></Data>'
                     b'<Ink id="i1" type="3" points="1,2;3,4;5,6"/><Image id="p1" type="1" source="a.png"/>'
                     b'<Group id="g1" type="9"><Text id="t1" type="2" content="&lt;b&gt;x&lt;/b&gt;"/>'
                     b'<Group id="g2" type="9"><Figure id="f1" type="5" figureType="2"/></Group></Group></Slide>')
    seeds['at_the_limit'] = nested(b'Slide', 256)
elif target == 'relation_file':
    seeds['relations'] = (declaration + b'<Relationships><Relation id="a.png" target="/tmp/a.png"/>'
                          b'<Relation id="b.mp4" target="Resources/b.mp4"/><Relation id="a.png" target="again"/></Relationships>')
    seeds['empty'] = declaration + b'<Relationships/>'
    seeds['at_the_limit'] = nested(b'Relationships', 256)
elif target == 'unpacker':
    def package(entries, method=zipfile.ZIP_DEFLATED):
        out = io.BytesIO()
        with zipfile.ZipFile(out, 'w', method) as z:
            for name, data in entries:
                z.writestr(name, data)
        return out.getvalue()
    lesson = [('Board.xml', b'<Board><Data><Slides>a1;</Slides></Data></Board>'), ('Slides/a1', b'<Slide/>' * 50),
              ('Slides/a1.rels', b'<Relationships/>'), ('Resources/sub/p.png', bytes(range(256)) * 4)]
    seeds['lesson'] = package(lesson)
    seeds['stored'] = package(lesson, zipfile.ZIP_STORED)
    seeds['folders_and_backslashes'] = package([('Resources/', b''), ('Slides\\a1', b'page'), ('./Board.xml', b'b')])
    seeds['zip_slip'] = package([('Board.xml', b'x'), ('../evil.txt', b'x')])
    seeds['absolute'] = package([('/tmp/evil.txt', b'x')])
    seeds['zeros'] = package([('Resources/video.mp4', bytes(200000))])
    seeds['empty'] = package([])
    control = bytearray(package([('a_b.txt', b'text')]))
    seeds['control_character'] = bytes(control.replace(b'a_b.txt', b'a\x00b.txt'))
    # Two directory entries that read one stream.
    one = package([('a.bin', os.urandom(2000))])
    directory = one.index(b'PK\x01\x02')
    end = one.index(b'PK\x05\x06')
    second = bytearray(one[directory:end]).replace(b'a.bin', b'b.bin')
    record = bytearray(one[end:])
    struct.pack_into('<HHI', record, 8, 2, 2, end - directory + len(second))
    seeds['overlapping'] = one[:end] + bytes(second) + bytes(record)
elif target == 'iwb_content':
    svg = b'xmlns:svg="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
    def iwb(pages, outside=b''):
        body = b''.join(b'<svg:page id="p%d">%s</svg:page>' % (i + 1, page) for i, page in enumerate(pages))
        return (b'\x03' + declaration + b'<iwb ' + svg + b'>' + outside
                + b'<svg:svg viewbox="0 0 1920 1080"><svg:pageset>' + body + b'</svg:pageset></svg:svg></iwb>')
    shapes = (b'<svg:rect id="r" x="10" y="20" width="300" height="200" fill="rgb(255,128,0)" transform="rotate(30) translate(5,6)"/>'
              b'<svg:line x1="0" y1="0" x2="100" y2="50" stroke="#ff0000" stroke-width="3"/>'
              b'<svg:circle cx="50" cy="50" r="20"/><svg:ellipse cx="5" cy="5" rx="3" ry="2"/>'
              b'<svg:polygon points="0,0 10,0 10,10"/>')
    seeds['shapes'] = iwb([shapes, b'<svg:g stroke="red"><svg:rect/><svg:g><svg:circle r="3"/></svg:g></svg:g>'])
    seeds['text_and_links'] = iwb([b'<svg:text x="5" y="9" font-size="20">Half <svg:tspan font-weight="bold">of</svg:tspan>'
                                   b'<svg:tbreak/>ten</svg:text><svg:a xlink:href="#p2"><svg:rect id="l"/></svg:a>'
                                   b'<svg:switch><svg:image xlink:href="gone.png"/><svg:rect/></svg:switch>', b''])
    seeds['extension_elements'] = iwb([b'<svg:rect id="bg" fill="blue"/>'],
                                      b'<iwb:element ref="bg" background="true" locked="true"/>')
    seeds['many_pages'] = iwb([b''] * 20)
    seeds['at_the_limit'] = b'\x00' + nested(b'iwb', 256)
    seeds['entities'] = b'\x00' + declaration + b'<!DOCTYPE iwb [<!ENTITY a "aaaa">]><iwb>&a;</iwb>'
elif target == 'roster_workbook':
    strings = (b'<sst><si><t>Name</t></si><si><t>StudentNo</t></si><si><t>GroupNo</t></si><si><t>Picture</t></si>'
               b'<si><r><t>Ada </t></r><r><t>Lin</t></r></si></sst>')
    sheet = (b'<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
             b'<c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>'
             b'<row r="2"><c r="A2" t="s"><v>4</v></c><c r="B2"><v>12</v></c><c r="C2"><v>3.5</v></c>'
             b'<c r="D2" t="inlineStr"><is><t>ada.png</t></is></c></row></sheetData></worksheet>')
    seeds['class'] = strings + b'\0' + sheet
    seeds['far_cell'] = strings + b'\0' + sheet.replace(b'</sheetData>', b'<row r="900"><c r="Q900"><v>1</v></c></row></sheetData>')
    seeds['no_strings'] = b'<sst/>\0<worksheet><sheetData><row><c r="A1" t="str"><v>Name</v></c></row></sheetData></worksheet>'
    seeds['xls_signature'] = bytes.fromhex('d0cf11e0a1b11ae1') + bytes(600)
elif target == 'toollink_commands':
    seeds['shapes'] = (tool_frame(b'3;120;80;400;80;') + tool_frame(b'4;500;300;200;0;37.5')
                       + tool_frame(b'5;30;120;400;300;200;200'))
    seeds['page_and_picture'] = tool_frame(b'2;') + tool_frame(b'1;a.png') + tool_frame(b'1;../a.png')
    seeds['short_and_odd'] = tool_frame(b'5;1;2') + tool_frame(b'4;1;2;3;nan;inf') + tool_frame(b'3;-99999999;0;5;5;')
    seeds['unknown'] = tool_frame(b'9;') + tool_frame(b'') + tool_frame(b'0;4')
elif target == 'pptx_package':
    # Presentations as the tests' writer makes them (main/testsupport/PptxWriter), entry by entry.
    def entries(parts):
        return b'\0'.join(name.encode() + b'\0' + data for name, data in parts)
    ns = (b'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
          b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" '
          b'xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"')
    rel = b'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    def relations(items):
        return (b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                + b''.join(b'<Relationship Id="%s" Type="%s%s" Target="%s"%s/>' % (i, rel, t, target, extra)
                           for i, t, target, extra in items) + b'</Relationships>')
    def presentation(slides):
        ids = b''.join(b'<p:sldId id="%d" r:id="rId%d"/>' % (256 + n, n + 1) for n in range(slides))
        return (b'<p:presentation ' + ns + b'><p:sldIdLst>' + ids + b'</p:sldIdLst>'
                b'<p:sldSz cx="9144000" cy="6858000"/></p:presentation>')
    def slide(shapes):
        return (b'<p:sld ' + ns + b'><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/>'
                b'</p:nvGrpSpPr><p:grpSpPr/>' + shapes + b'</p:spTree></p:cSld></p:sld>')
    xfrm = b'<a:xfrm rot="1800000"><a:off x="914400" y="914400"/><a:ext cx="3657600" cy="2057400"/></a:xfrm>'
    rect = (b'<p:sp><p:nvSpPr><p:cNvPr id="2" name="Box"><a:hlinkClick r:id="rId9"/></p:cNvPr><p:cNvSpPr/><p:nvPr/>'
            b'</p:nvSpPr><p:spPr>' + xfrm + b'<a:prstGeom prst="rect"/><a:solidFill><a:srgbClr val="FF8000">'
            b'<a:alpha val="50000"/></a:srgbClr></a:solidFill><a:ln w="12700"><a:prstDash val="dash"/></a:ln></p:spPr>'
            b'<p:txBody><a:bodyPr/><a:p><a:r><a:rPr b="1" sz="2400"/><a:t>Half of ten</a:t></a:r></a:p></p:txBody></p:sp>')
    title = (b'<p:sp><p:nvSpPr><p:cNvPr id="3" name="Title"/><p:cNvSpPr/><p:nvPr><p:ph type="title"/></p:nvPr></p:nvSpPr>'
             b'<p:spPr/><p:txBody><a:bodyPr/><a:p><a:r><a:t>Fractions</a:t></a:r></a:p></p:txBody></p:sp>')
    picture = (b'<p:pic><p:nvPicPr><p:cNvPr id="4" name="Picture"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>'
               b'<p:blipFill><a:blip r:embed="rId2"/></p:blipFill><p:spPr>' + xfrm + b'</p:spPr></p:pic>')
    freeform = (b'<p:sp><p:nvSpPr><p:cNvPr id="5" name="Free"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr>' + xfrm +
                b'<a:custGeom><a:pathLst><a:path w="100" h="100"><a:moveTo><a:pt x="0" y="0"/></a:moveTo>'
                b'<a:lnTo><a:pt x="100" y="50"/></a:lnTo><a:cubicBezTo><a:pt x="1" y="2"/><a:pt x="3" y="4"/>'
                b'<a:pt x="5" y="6"/></a:cubicBezTo><a:close/></a:path></a:pathLst></a:custGeom></p:spPr></p:sp>')
    group = (b'<p:grpSp><p:nvGrpSpPr><p:cNvPr id="6" name="Group"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>'
             + rect.replace(b'id="2"', b'id="7"') + b'</p:grpSp>')
    png = bytes.fromhex('89504e470d0a1a0a0000000d4948445200000001000000010806000000'
                        '1f15c4890000000d49444154789c6360f8cfc0f01f0005000201cd3b5d0f0000000049454e44ae426082')
    one = [('ppt/presentation.xml', presentation(1)),
           ('ppt/_rels/presentation.xml.rels', relations([(b'rId1', b'slide', b'slides/slide1.xml', b'')])),
           ('ppt/slides/slide1.xml', slide(rect + title + picture + freeform + group)),
           ('ppt/slides/_rels/slide1.xml.rels', relations([(b'rId2', b'image', b'../media/image1.png', b''),
                                                          (b'rId9', b'hyperlink', b'http://example.org/', b' TargetMode="External"')])),
           ('ppt/media/image1.png', png)]
    seeds['shapes'] = entries(one)
    two = [('ppt/presentation.xml', presentation(2)),
           ('ppt/_rels/presentation.xml.rels', relations([(b'rId1', b'slide', b'slides/slide1.xml', b''),
                                                         (b'rId2', b'slide', b'slides/slide2.xml', b'')])),
           ('ppt/slides/slide1.xml', slide(title)), ('ppt/slides/slide2.xml', slide(rect))]
    seeds['two_slides'] = entries(two)
    seeds['picture_outside'] = entries(one[:3] + [('ppt/slides/_rels/slide1.xml.rels',
                                                   relations([(b'rId2', b'image', b'../../../../etc/passwd', b'')]))])
    seeds['entities'] = entries([('ppt/presentation.xml', b'<!DOCTYPE p [<!ENTITY a "aaaa">]>' + presentation(1))] + one[1:])
    seeds['missing_slide'] = entries(one[:2])
elif target == 'library_replies':
    # The replies of the tests' server (main/ktjsonanalysis/tests).
    seeds['catalogue'] = (b'[{"id":"aa","text":"Math","fullText":"Math","leaf":false},'
                          b'{"id":"aabb","text":"G7","fullText":"Math>G7","leaf":false},'
                          b'{"id":"aabbcc","text":"Unit1","fullText":"Math>G7>Unit1","leaf":false},'
                          b'{"id":"aabbccdd","text":"Part1","fullText":"Math>G7>Unit1>Part1","leaf":true}]')
    seeds['files'] = (b'[{"res_id":"r1","name":"Volcano","res_format":"jpg","size":"2.5MB","url":"/t/r1.jpg"},'
                      b'{"res_id":"../r2","name":"Out","res_format":"png","size":"1MB","url":"//evil.example/x"}]')
    seeds['path'] = b'/thumbs/r1.jpg\n[]'
    seeds['deep'] = b'[' * 100 + b']' * 100
elif target == 'hid_reports':
    # The descriptors of the parser's tests, and reports of the frames the server's tests fake.
    descriptors = [bytes.fromhex('0600ff0901a101150026ff007508952009018102952009029102c0'),
                   bytes.fromhex('05010902a101850109 01a100750195038102750595018101c0c0'.replace(' ', '')
                                 + '0600ff0901a10185027508951f8102951f91028503 95049102b102c0'.replace(' ', '')),
                   bytes.fromhex('fe0201aabb0b0100ffffa101750895408102c0'),
                   bytes.fromhex('0600ff0901a10175089502a475109504 8102b48102c0'.replace(' ', ''))]
    reports = [b'\xfe' + bytes(range(1, 62)) + b'\xaa\xab', b'\xfd' + bytes(63), b'\xfd\xfe' + bytes(62),
               bytes([0x02, 0x01, 0x00, 0x05]) + bytes(60)]
    for i, descriptor in enumerate(descriptors):
        seeds['descriptor_%d' % i] = bytes([0]) + descriptor
    for i, report in enumerate(reports):
        seeds['report_%d' % i] = bytes([len(report)]) + report
elif target == 'serial_frames':
    # Frames of the response system's tests (hotkey/tests/TestResponseReceive).
    def host_frame(head, number, payload):
        frame = bytes([head, number & 0xff, number >> 8, len(payload)]) + payload
        check = 0
        for byte in frame:
            check ^= byte
        return frame + bytes([check])
    key = host_frame(0xfb, 7, b'\x40')
    seeds['keypad_answers'] = bytes([3, 0, 2, 0]) + key + host_frame(0xfb, 8, b'\x41\x31')
    seeds['settings_request'] = bytes([63, 1, 0, 0]) + host_frame(0xf5, 0, b'\xe3')
    seeds['noise_then_frame'] = bytes([0, 0, 4, 1]) + b'\x00\x11\x22' + key
    seeds['long_header'] = bytes([5, 0, 1, 0]) + bytes.fromhex('f70100 41') + bytes([1]) * 66
    seeds['packets'] = bytes([2, 2, 0, 0]) + bytes.fromhex('2b85ae00828200888 8'.replace(' ', ''))
elif target == 'resource_index':
    # A library as the tests' fixture writes it (main/ktpageresourcewidget/tests/LibraryFixture).
    seeds['categories'] = (b'<?xml version="1.0"?><Root Id="0" Name="---Select Resources---" IsDelete="False">'
                           b'<Category Id="1" Name="Application" Type="Type_Application"/>'
                           b'<Category Id="2" Name="Image" Type="Type_Image"><Category Id="2_1" Name="Animals" '
                           b'Type="Type_Image"/></Category></Root>')
    seeds['resources'] = (b'<?xml version="1.0"?><Resources Name="Resources"><Resource Type="Type_Image" '
                          b'CategoryId="2_1"><Title>Cat</Title><Source>Image\\Animals\\cat.png</Source>'
                          b'<Thumbnail>Image\\Animals\\Thumbnail\\cat.png</Thumbnail><Keywords>cat</Keywords>'
                          b'</Resource><Resource Type="Type_Music" CategoryId="3"><Title>Up</Title>'
                          b'<Source>..\\..\\up.mp3</Source></Resource></Resources>')
    seeds['folders'] = b'Image/Animals/cat.png\nImage/Animals/dog.jpg\nMusic/Songs/a.mp3\nMovie/clip.mp4\nFlash/f.swf'
    seeds['entities'] = b'<!DOCTYPE Root [<!ENTITY a "aaaa">]><Root>&a;</Root>'
elif target == 'handover_records':
    def record(kind, data):
        return bytes([kind, len(data)]) + data
    seeds['lessons'] = (record(0, b'Lesson.KTF') + record(0, b'missing.KTF') + record(2, pens)
                        + record(0, 'Übung.ktf'.encode()) + record(0, b'Lesson.KTF'))
    seeds['points_and_flags'] = record(6, point) + record(7, struct.pack('<i', 1)) + record(4, struct.pack('<i', 4105)) + record(5, b'')
    seeds['flood'] = record(0, b'Lesson.KTF') * 40 + record(0, b'/nonexistent/a.KTF') * 40
else:
    for name, (kind, tag, record) in records.items():
        seeds[name] = struct.pack('<H', kind) + record
    seeds['short_pen_status'] = struct.pack('<H', 2) + pens[:23]
for name, data in seeds.items():
    open(f'{corpus}/{name}', 'wb').write(data)
PY
}

run() {
    local target="$1" seconds="$2"
    seed "$target"
    mkdir -p "$BUILD_DIR/findings/$target"
    echo "== fuzz_$target for $seconds s"
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$BUILD_DIR/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -artifact_prefix="$BUILD_DIR/findings/$target/" \
        -print_final_stats=1 "$BUILD_DIR/corpus/$target"
}

if [[ "${1:-}" == "--parallel" ]]; then
    mkdir -p "$BUILD_DIR/logs"
    pids=()
    for target in "${TARGETS[@]}"; do
        run "$target" "${2:-600}" >"$BUILD_DIR/logs/$target.log" 2>&1 &
        pids+=($!)
    done
    status=0
    for pid in "${pids[@]}"; do wait "$pid" || status=1; done
    for target in "${TARGETS[@]}"; do
        echo "== $target"; grep -E "^(stat::|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY)" "$BUILD_DIR/logs/$target.log" || true
    done
    exit "$status"
elif [[ $# -ge 1 ]]; then
    run "$1" "${2:-600}"
else
    for target in "${TARGETS[@]}"; do run "$target" 600; done
fi
