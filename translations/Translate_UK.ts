<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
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
        <translation>Високий</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низький</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Повна назва</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Референтний інтервал</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Назва показника</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Значення (вис./низьк.)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клінічне значення</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Кличка</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Власник</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID тварини</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Вік</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ зразка</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Тип зразка</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Час аналізу</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Виконавець</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Направив</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Час друку</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клінічний діагноз</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Примітки</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Серійний №</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Помилка друку: немає доступного принтера.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Помилка друку: принтер не зміг розпочати завдання.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Не вдається записати файл: </translation>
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
