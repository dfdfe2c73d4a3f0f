<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Reference range</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item name</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Value (high/low)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Clinical significance</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Pet name</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>Pet ID</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Sample No.</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample type</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Submitted by</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Clinical diagnosis</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Printing failed: no printer is available.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Printing failed: the printer could not start the job.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Cannot write the file: </translation>
    </message>
</context>
<context>
    <name>dlgEditText</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
