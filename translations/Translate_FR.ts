<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Faible</translation>
    </message>
</context>
</TS>
