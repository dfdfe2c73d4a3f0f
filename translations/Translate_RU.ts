<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Высокие показатели</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низкие показатели</translation>
    </message>
</context>
</TS>
