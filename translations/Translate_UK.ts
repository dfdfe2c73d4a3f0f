<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низький</translation>
    </message>
</context>
</TS>
