<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
</context>
</TS>
