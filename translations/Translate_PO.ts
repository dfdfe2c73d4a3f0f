<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixo</translation>
    </message>
</context>
</TS>
