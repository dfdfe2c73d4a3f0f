<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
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
        <translation>Élevé</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Valeurs de référence</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Indication</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Nom du paramètre</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Valeur (élevée/faible)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Signification clinique</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Nom de l&apos;animal</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID de l&apos;animal</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N° d&apos;échantillon</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Date d&apos;analyse</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Demandeur</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Imprimé le</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnostic clinique</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Échec de l&apos;impression : aucune imprimante disponible.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Échec de l&apos;impression : l&apos;imprimante n&apos;a pas pu démarrer la tâche.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Impossible d&apos;écrire le fichier : </translation>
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
