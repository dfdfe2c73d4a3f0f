<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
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
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de referencia</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nombre del parámetro</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Valor (alto/bajo)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nombre de la mascota</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID de la mascota</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N.º de muestra</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Fecha de análisis</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnóstico clínico</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Error de impresión: no hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Error de impresión: la impresora no pudo iniciar el trabajo.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>No se puede escribir el archivo: </translation>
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
