#!/usr/bin/python3
# Makes the workbooks of this folder, once, with programs other than ours:
# Debian's python3-openpyxl and LibreOffice (libreoffice-calc-nogui), and a few
# copies changed the way other programs write them. The files are committed;
# the tests and CI only read them. Run from this folder: python3 產生活頁簿.py
#
# Sheet "格式": column A a value under a format, column B the text Excel shows
# for it (a text cell), so that the test compares cell by cell.
import datetime
import io
import os
import re
import shutil
import struct
import subprocess
import tempfile
import zipfile

import openpyxl
from openpyxl.chart import BarChart, Reference

# value, format, what Excel shows
格式案例 = [
    (0.1, "General", "0.1"),
    (1 / 3, "General", "0.333333333"),
    (123456789012, "General", "1.23457E+11"),
    (-2.5, "General", "-2.5"),
    (123, "000000", "000123"),
    (0.025, "0.00%", "2.50%"),
    (1234567, "#,##0", "1,234,567"),
    (1234.5, "#,##0.00_);[Red](#,##0.00)", "1,234.50 "),
    (-1234.5, "#,##0.00_);[Red](#,##0.00)", "(1,234.50)"),
    (45296, "mm-dd-yy", "2024/1/5"),                 # built-in 14
    (45296 + 13 / 24 + 5 / 1440, "m/d/yy h:mm", "2024/1/5 13:05"),  # built-in 22
    (45296, "[$-404]e/m/d", "113/1/5"),
    (45296, '[$-404]gge"年"m"月"d"日"', "民國113年1月5日"),
    (45296, "yyyy/mm/dd dddd", "2024/01/05 Friday"),
    (-5, "0.00;;", ""),
    (0, "0.00;;", ""),
    (5, "0.00;;", "5.00"),
    (12345, "[<1000]0;#,##0", "12,345"),
    (-3, "[Red][<0]0.0;0", "3.0"),
    (-1234.5, "#,##0.00_ ;[Red]\\-#,##0.00\\ ", "-1,234.50 "),
    (1234567, "#,##0,", "1,235"),
    (12345, "##0.0E+0", "12.3E+3"),
    (0.5 + 59.6 / 86400, "h:mm:ss", "12:01:00"),
    (1.5, "[h]:mm:ss", "36:00:00"),
    (1, "yyyy/m/d", "1900/1/1"),
    (59, "yyyy/m/d", "1900/2/28"),
    (60, "yyyy/m/d", "1900/2/29"),
    (61, "yyyy/m/d", "1900/3/1"),
    (-1, "yyyy/m/d", "########"),
    (1.5, "# ?/?", "1 1/2"),
    (5, "@", "5"),
    (2.675, "0.00", "2.68"),
]


def 來源(路徑, 給LibreOffice=False):
    # LibreOffice 7.4 loads no chart sheet and no column past AMJ: its copy has neither.
    wb = openpyxl.Workbook()
    表 = wb.active
    表.title = "格式"
    表.append(["值", "Excel 顯示"])
    for 列, (值, 格式, 顯示) in enumerate(格式案例, start=2):
        表.cell(列, 1, 值).number_format = 格式
        表.cell(列, 2, 顯示).number_format = "@"

    文字 = wb.create_sheet("文字")
    文字.append(["客戶代號", "客戶名稱", "數量", "合併"])
    文字.append(["C0001", "台北市大安區", 1000])
    文字.append(["0012", "高雄市", 2])
    文字["D2"] = "甲乙"
    文字.merge_cells("D2:E3")

    公式 = wb.create_sheet("公式")
    公式["A1"] = 21
    公式["A2"] = "=A1*2"
    公式["A3"] = '="甲"&"乙"'
    公式["A4"] = "=1/0"
    公式["A5"] = "=A1>1"
    公式["A6"] = '=""'

    隱藏 = wb.create_sheet("隱藏")
    隱藏.sheet_state = "hidden"
    隱藏["A1"] = "不該讀到"

    遠處 = wb.create_sheet("遠處")
    遠處["A1"] = "起點"
    if 給LibreOffice:
        wb.save(路徑)
        return
    遠處["XFD1048576"] = "終點"

    圖 = wb.create_chartsheet("圖表", 0)
    長條 = BarChart()
    長條.add_data(Reference(文字, min_col=3, min_row=1, max_row=3), titles_from_data=True)
    圖.add_chart(長條)
    wb.save(路徑)


def 改寫(原, 新, 改):
    """Copies a zip, each entry through 改(name, bytes) -> (name, bytes) or None."""
    with zipfile.ZipFile(原) as z, zipfile.ZipFile(新, "w", zipfile.ZIP_DEFLATED) as 出:
        for 資訊 in z.infolist():
            結果 = 改(資訊.filename, z.read(資訊.filename))
            if 結果:
                出.writestr(結果[0], 結果[1])


def 嚴格(原, 新):
    # Strict OOXML namespaces and parts under other names and folders.
    更名 = {
        "xl/workbook.xml": "book/main.xml",
        "xl/_rels/workbook.xml.rels": "book/_rels/main.xml.rels",
        "xl/styles.xml": "book/look.xml",
        "xl/sharedStrings.xml": "book/strings.xml",
    }
    def 改(名, 內容):
        m = re.match(r"xl/worksheets/sheet(\d+)\.xml$", 名)
        新名 = 更名.get(名, "book/sheets/s%s.xml" % m.group(1) if m else 名)
        t = 內容
        if 名.endswith(".xml") or 名.endswith(".rels"):
            s = 內容.decode("utf-8")
            for a, b in 更名.items():
                s = s.replace("/" + a, "/" + b).replace('Target="%s"' % a, 'Target="%s"' % b)
            s = re.sub(r"/xl/worksheets/sheet(\d+)\.xml", r"/book/sheets/s\1.xml", s)
            s = s.replace('Target="worksheets/sheet', 'Target="sheets/s')
            s = s.replace('Target="styles.xml"', 'Target="look.xml"')
            s = s.replace('Target="sharedStrings.xml"', 'Target="strings.xml"')
            s = s.replace("http://schemas.openxmlformats.org/spreadsheetml/2006/main",
                          "http://purl.oclc.org/ooxml/spreadsheetml/main")
            s = s.replace("http://schemas.openxmlformats.org/officeDocument/2006/relationships",
                          "http://purl.oclc.org/ooxml/officeDocument/relationships")
            t = s.encode("utf-8")
        return 新名, t
    改寫(原, 新, 改)


def 空值(原, 新):
    # Formula cells with empty values in the other forms programs write them
    # (<v/>, <v />, a text formula with <v></v>), and a text in rich-text runs
    # with a phonetic guide.
    def 參照(文):
        return "".join("&#%d;" % ord(c) for c in 文)
    def 改(名, 內容):
        if not 名.startswith("xl/worksheets/"):
            return 名, 內容
        s = 內容.decode("utf-8")
        s = s.replace("<f>A1*2</f><v></v>", "<f>A1*2</f><v/>")
        s = s.replace('<c r="A3"><f>', '<c r="A3" t="str"><f>')
        s = s.replace("<f>1/0</f><v></v>", "<f>1/0</f><v />")
        s = s.replace("<is><t>%s</t></is>" % 參照("台北市大安區"),
                      "<is><r><rPr><b/></rPr><t>%s</t></r><r><t>%s</t></r>"
                      '<rPh sb="0" eb="3"><t>%s</t></rPh></is>' % (參照("台北市"), 參照("大安區"), 參照("たいぺい")))
        return 名, s.encode("utf-8")
    改寫(原, 新, 改)


def 未壓縮(原, 新):
    with zipfile.ZipFile(原) as z, zipfile.ZipFile(新, "w", zipfile.ZIP_STORED) as 出:
        for 資訊 in z.infolist():
            出.writestr(資訊.filename, z.read(資訊.filename))


def 時間不一致(原, 新):
    # Each local header's time differs from the central directory's.
    資料 = bytearray(open(原, "rb").read())
    i = 0
    while True:
        i = 資料.find(b"PK\x03\x04", i)
        if i < 0:
            break
        struct.pack_into("<H", 資料, i + 10, 0x1234)
        i += 4
    open(新, "wb").write(資料)


def 轉換(原, 格式, 新):
    with tempfile.TemporaryDirectory() as 暫存:
        環境 = dict(os.environ, LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8")
        subprocess.run(["soffice", "-env:UserInstallation=file://" + 暫存 + "/profile", "--headless",
                        "--convert-to", 格式, "--outdir", 暫存, 原], check=True, env=環境,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        產物 = [f for f in os.listdir(暫存) if f != "profile"]
        shutil.move(os.path.join(暫存, 產物[0]), 新)


if __name__ == "__main__":
    來源("openpyxl.xlsx")
    嚴格("openpyxl.xlsx", "嚴格.xlsx")
    空值("openpyxl.xlsx", "空值.xlsx")
    未壓縮("openpyxl.xlsx", "未壓縮.xlsx")
    時間不一致("openpyxl.xlsx", "時間不一致.xlsx")
    with tempfile.TemporaryDirectory() as 暫存:
        給LO = os.path.join(暫存, "source.xlsx")
        來源(給LO, 給LibreOffice=True)
        轉換(給LO, "xlsx:Calc MS Excel 2007 XML", "LibreOffice.xlsx")
        轉換(給LO, "xls:MS Excel 97", "LibreOffice.xls")
