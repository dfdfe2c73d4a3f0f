<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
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
        <translation>Basso</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervallo di riferimento</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nome del parametro</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Valore (alto/basso)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significato clinico</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome dell&apos;animale</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID animale</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N. campione</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Data del test</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operatore</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Richiedente</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Stampato il</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnosi clinica</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Stampa non riuscita: nessuna stampante disponibile.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Stampa non riuscita: la stampante non ha potuto avviare il lavoro.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Impossibile scrivere il file: </translation>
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
