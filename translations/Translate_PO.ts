<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="zh_CN">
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervalo de referência</translation>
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
        <translation>Nome do parâmetro</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Valor (alto/baixo)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nome do animal</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID do animal</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Idade</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N.º da amostra</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de amostra</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Data da análise</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Requisitante</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Impresso em</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnóstico clínico</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Falha na impressão: nenhuma impressora disponível.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Falha na impressão: a impressora não conseguiu iniciar o trabalho.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Não é possível gravar o ficheiro: </translation>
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
