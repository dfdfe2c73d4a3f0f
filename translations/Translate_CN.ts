<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
</context>
</TS>
