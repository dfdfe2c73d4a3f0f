<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>an</numerusform>
            <numerusform>ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>mois</numerusform>
            <numerusform>mois</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nom chinois</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Élevé/Faible</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Signification clinique</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>La liste n&apos;a pas pu être lue : l&apos;enregistrement a été refusé pour ne pas écraser les données existantes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Échec de l&apos;enregistrement. Les données existantes sont conservées.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Diagnostic clinique</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Aperçu du rapport combiné</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Rapport d&apos;analyse biochimique</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espèce :</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID animal :</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nom de l&apos;animal :</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>年</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N° d&apos;échantillon :</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Type d&apos;échantillon :</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Valeurs de réf.</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Envoyé le :</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Analysé le :</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Imprimé le :</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Demandeur :</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Vérificateur :</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnostic :</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Remarque : si un nom complet est vide, l&apos;aperçu affiche le nom par défaut du système.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Exporter en Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Suppr. ligne (Suppr)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Imprimer ce rapport ?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>Le fichier est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>La borne inférieure de l&apos;intervalle de %1 dépasse sa borne supérieure. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>La liste n&apos;a pas pu être lue : l&apos;enregistrement a été refusé pour ne pas écraser les données existantes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Échec de l&apos;enregistrement. Les données existantes sont conservées.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nom de l&apos;animal</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID animal</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N° d&apos;échantillon</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Date d&apos;analyse</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Restaurer le rapport</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Restaurer cet enregistrement ?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Enregistrement restauré !</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Impossible de restaurer l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Corbeille</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Données de la clinique</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Échec de l&apos;enregistrement : impossible d&apos;écrire le fichier de paramètres.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Plateforme de gestion biochimique Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nom de l&apos;animal</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID animal</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N° d&apos;échantillon</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Date d&apos;analyse</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID appareil</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Imprimer (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Exporter en Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Supprimer le rapport</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Combiner les rapports</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Valeurs de référence</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Sous les valeurs de référence</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Au-dessus des valeurs de référence</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Ajouter un paramètre</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Supprimer le paramètre (Suppr)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Récupérer du cloud</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Date d&apos;analyse :</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Date d&apos;envoi :</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Sélectionnez un dossier avant de modifier et d&apos;enregistrer ses données. Ctrl + clic pour en sélectionner plusieurs.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Nom de l&apos;animal :</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID animal :</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>年</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espèce :</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Mâle</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femelle</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Stérilisé</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnostic :</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Type d&apos;échantillon :</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N° d&apos;échantillon :</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Demandeur :</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Saisissez l&apos;âge en années et mois entiers.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Supprimer les rapports sélectionnés ?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Les rapports sélectionnés ne sont plus dans la liste ; aucun rapport n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Les résultats garderont les valeurs de référence de l&apos;espèce d&apos;origine. Changer l&apos;espèce ?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Les résultats garderont les valeurs de référence du sexe d&apos;origine. Changer le sexe ?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>Le résultat de %1 n&apos;est pas un nombre. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>L&apos;intervalle de %1 doit s&apos;écrire « min-max ». Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Mode de données actuel : réseau...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Veuillez d&apos;abord saisir le compte de l&apos;appareil dans Paramètres &gt; Comptes appareils !</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Échec de la récupération</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Appareil %1 : le compte ou le mot de passe a changé. Veuillez saisir à nouveau le bon compte de l&apos;appareil !</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Échec de la récupération</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Pas de connexion au réseau, veuillez vérifier l&apos;état du réseau !</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Toutes les données ont été récupérées !</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Aucune nouvelle donnée !</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Données locales effacées. Veuillez récupérer les données à nouveau !</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Sélectionnez d&apos;abord les données à imprimer !</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Imprimer ce rapport ?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Envoyé à l&apos;imprimante !</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Sélectionnez d&apos;abord les données à prévisualiser !</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Sélectionnez d&apos;abord les données du PDF !</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Sélectionnez d&apos;abord les données pour Excel !</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Sélectionnez d&apos;abord les données à combiner !</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Sélectionnez des données de la même espèce !</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Sélectionnez des données du même sexe !</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Mode de données actuel : port série...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Aucun port série disponible. Veuillez relancer la recherche des ports série !</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>Le port série est déconnecté. Veuillez vous reconnecter !</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Les données n&apos;ont pas pu être enregistrées. Le téléchargement est arrêté !</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Copie de sauvegarde créée</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Échec de la copie de sauvegarde</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Données restaurées</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Les données n&apos;ont pas pu être enregistrées localement. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Sélectionnez d&apos;abord les données à enregistrer !</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>La base de données est utilisée par un autre programme. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Les résultats du test sont illisibles ; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>Le port série a été déconnecté. Veuillez vérifier la connexion.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>L&apos;enregistrement %1 n&apos;a pas pu être lu et a été ignoré.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Ces enregistrements n&apos;ont pas pu être lus et ont été ignorés : %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>La borne inférieure de l&apos;intervalle de %1 dépasse sa borne supérieure. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Les résultats du test sont illisibles.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>Le résultat de %1 a été modifié par un autre programme. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Ces rapports ne sont plus dans la liste et n&apos;ont pas été fusionnés (Nom de l&apos;animal / N° d&apos;échantillon / Date d&apos;analyse) :
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>Le champ « %1 » a été modifié par un autre programme. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>Le résultat de %1 est hors de la plage des nombres enregistrables. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Une borne de l&apos;intervalle de %1 est hors de la plage des nombres enregistrables. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>Le fichier choisi n&apos;est pas un fichier de sauvegarde de ce logiciel, ou il est endommagé.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Espace disque insuffisant. Libérez de l&apos;espace et réessayez.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Ce rapport a été supprimé ou placé dans la corbeille. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>L&apos;âge dépasse ce qui peut être enregistré. Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Remarques de diagnostic</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Opérateurs</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Choisir la langue</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Veuillez vous connecter</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Saisissez le numéro de série et le mot de passe !</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Numéro de série ou mot de passe incorrect !</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Date d&apos;analyse :</translation>
    </message>
    <message>
        <source>至</source>
        <translation>au</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nom de l&apos;animal :</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espèce :</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID animal :</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Paramètre :</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID appareil :</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Recherche de dossiers</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Affichage des résultats</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Format du rapport</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 paysage</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 avec signification clinique</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Éléments facultatifs</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Signification clinique</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anormaux</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Importer un logo</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Réduire la police pour ajuster</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Paramètres d&apos;impression</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Remarque : décochez un élément pour masquer son texte clinique</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>Le fichier choisi n&apos;est pas une image lisible ; le logo n&apos;a pas été changé.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nom chinois</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Le paramètre %1 existe déjà et ne peut pas être ajouté deux fois.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Vérificateurs</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Types d&apos;échantillon</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Type d&apos;échantillon</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Demandeurs</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>À propos du logiciel</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Comptes appareils</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Données de la clinique</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Région cloud</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Signification clinique</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Types d&apos;échantillon</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Demandeurs</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Opérateurs</translation>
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
        <source>审核者</source>
        <translation>Vérificateurs</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Effacer les résultats locaux</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Tous les résultats enregistrés sur cet ordinateur seront supprimés et devront être récupérés à nouveau. Continuer ?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Impossible d&apos;effacer les résultats locaux.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Unités SI</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Unités conventionnelles</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Autres unités</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Veuillez choisir un système d&apos;unités.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Échec de l&apos;enregistrement : impossible d&apos;écrire le fichier de paramètres.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Espèce</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annuler</translation>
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
        <translation>Alerte</translation>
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
        <translation>ID animal</translation>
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
    <message>
        <source>年</source>
        <translation> an(s) </translation>
    </message>
    <message>
        <source>月</source>
        <translation> mois</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n mois</numerusform>
            <numerusform> %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ictère</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hémolyse</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipémie</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Rapport d&apos;analyse biochimique</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Remarque : le diagnostic de chaque cas étant complexe et individuel, cette interprétation n&apos;est donnée qu&apos;à titre indicatif et ne constitue pas à elle seule la base d&apos;un diagnostic !</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Ce résultat ne vaut que pour cet échantillon !</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Plateforme de gestion biochimique Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>À propos du logiciel</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Pas de connexion au réseau, veuillez vérifier l&apos;état du réseau</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Erreur de format JSON !</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>Vous disposez déjà de la dernière version !</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>Une nouvelle version est disponible !
Version : </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Date de publication : </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Notes de version : </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>Le serveur de mise à jour n&apos;a pas répondu à temps, veuillez vérifier l&apos;état du réseau</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>N° de série :</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Comptes appareils</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Saisissez le numéro de série et le mot de passe !</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Cet appareil est déjà ajouté.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Ajouter cet appareil ?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Appareil ajouté.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Impossible d&apos;ajouter l&apos;appareil.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Numéro de série ou mot de passe incorrect !</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Sélectionnez d&apos;abord l&apos;appareil à supprimer !</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Appareil supprimé.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Impossible de supprimer l&apos;appareil.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Conserver les appareils ajoutés</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>L&apos;ajout de cet appareil supprimera les autres comptes d&apos;appareil déjà ajoutés. Continuer ?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>International</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Région cloud</translation>
    </message>
</context>
<context>
    <name>dlgEditText</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
</context>
</TS>
