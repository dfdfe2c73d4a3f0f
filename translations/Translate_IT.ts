<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>anno</numerusform>
            <numerusform>anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>mese</numerusform>
            <numerusform>mesi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nome cinese</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Alto/Basso</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significato clinico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Impossibile leggere l&apos;elenco: il salvataggio è stato rifiutato per non sovrascrivere i dati esistenti.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Salvataggio non riuscito. I dati esistenti sono invariati.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Diagnosi clinica</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Anteprima referto combinato</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Referto di analisi biochimica</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Specie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID animale:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nome animale:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N. campione:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Tipo campione:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Val. di rif.</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Inviato:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Analizzato il:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Stampato il:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Richiedente:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Revisore:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnosi:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Nota: se un nome completo è vuoto, l&apos;anteprima mostra il nome predefinito del sistema.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Genera PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Genera Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Elimina riga (Canc)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Stampare questo referto?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>Il file è in uso da un altro programma.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Il limite inferiore dell&apos;intervallo di %1 supera quello superiore. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Impossibile leggere l&apos;elenco: il salvataggio è stato rifiutato per non sovrascrivere i dati esistenti.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Salvataggio non riuscito. I dati esistenti sono invariati.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nome animale</translation>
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
        <source>样本编号</source>
        <translation>N. campione</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Data analisi</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID strumento</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Ripristina referto</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristino</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Ripristinare questo record?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Record ripristinato!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Impossibile ripristinare il record!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Cestino</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Telefono:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Dati della clinica</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Salvataggio non riuscito: impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Piattaforma di gestione biochimica Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nome animale</translation>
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
        <source>样本编号</source>
        <translation>N. campione</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Data analisi</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID strumento</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Stampa (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Genera PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Genera Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Elimina referto</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Unisci referti</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervallo di riferimento</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Sotto l&apos;intervallo di riferimento</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Sopra l&apos;intervallo di riferimento</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Aggiungi parametro</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Elimina parametro (Canc)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Scarica dal cloud</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Data analisi:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Data invio:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Selezionare una cartella prima di modificare e salvare i dati. Ctrl + clic per selezionare più righe.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Nome animale:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID animale:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Età:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mesi</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Specie:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Sterilizzato</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnosi:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Tipo campione:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N. campione:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Richiedente:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operatore:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Esegui backup dei dati</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Cestino</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Inserire l&apos;età in anni e mesi interi.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Eliminare i referti selezionati?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>I referti selezionati non sono più nell&apos;elenco; nessun referto è stato eliminato.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>I risultati mostreranno ancora gli intervalli della specie originale. Cambiare la specie?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>I risultati mostreranno ancora gli intervalli del sesso originale. Cambiare il sesso?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>Il risultato di %1 non è un numero. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>L&apos;intervallo di %1 va scritto come &quot;min-max&quot;. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Modalità dati attuale: rete...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Inserire prima l&apos;account dello strumento in Impostazioni &gt; Account strumenti!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Recupero dati non riuscito</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Strumento %1: l&apos;account o la password sono cambiati. Inserire di nuovo l&apos;account corretto dello strumento!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Recupero non riuscito</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Nessuna connessione di rete, controllare lo stato della rete!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Tutti i dati sono stati recuperati!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Nessun nuovo dato!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Dati locali cancellati. Recuperare di nuovo i dati!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Selezionare prima i dati da stampare!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Stampare questo referto?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Inviato alla stampante!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Selezionare prima i dati da visualizzare in anteprima!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Selezionare prima i dati per il PDF!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Selezionare prima i dati per Excel!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Selezionare prima i dati da unire!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Selezionare dati della stessa specie!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Selezionare dati dello stesso sesso!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Modalità dati attuale: porta seriale...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Nessuna porta seriale disponibile. Ripetere la ricerca delle porte seriali!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>La porta seriale è disconnessa. Riconnettere!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Impossibile salvare i dati. Il download è stato interrotto!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup completato</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Backup non riuscito</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Dati ripristinati</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Ripristino non riuscito</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Impossibile salvare i dati in locale. Riprovare.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Selezionare prima i dati da salvare!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>Il database è in uso da un altro programma. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Impossibile leggere i risultati del test; nessuna modifica effettuata.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>La porta seriale è stata disconnessa. Controllare il collegamento.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Impossibile leggere il record %1; è stato saltato.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Impossibile leggere questi record; sono stati saltati: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Il limite inferiore dell&apos;intervallo di %1 supera quello superiore. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Impossibile leggere i risultati del test.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>Il risultato di %1 è stato modificato da un altro programma. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Questi referti non sono più nell&apos;elenco e non sono stati uniti (Nome animale / N. campione / Data analisi):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>Il campo «%1» è stato modificato da un altro programma. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>Il risultato di %1 è fuori dai numeri memorizzabili. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Un limite dell&apos;intervallo di %1 è fuori dai numeri memorizzabili. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>Il file scelto non è un file di backup di questo programma oppure è danneggiato.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Spazio su disco insufficiente. Liberare spazio e riprovare.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Questo referto è stato eliminato o spostato nel cestino. Nulla è stato salvato.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>L&apos;età supera quanto è memorizzabile. Nulla è stato salvato.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Note diagnostiche</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Scegli la lingua</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Effettuare l&apos;accesso</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Inserire numero di serie e password!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Numero di serie o password errati!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogo</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Data analisi:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>a</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Proprietario:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nome animale:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Specie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID animale:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Parametro:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID strumento:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Cerca cartelle</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Visualizzazione risultati</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Formato del referto</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 orizzontale</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 con significato clinico</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Voci facoltative</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significato clinico</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anomali</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Riduci carattere per adattare</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Impostazioni di stampa</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Nota: deseleziona una voce per nasconderne il testo clinico</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>Il file scelto non è un&apos;immagine visualizzabile; il logo non è stato cambiato.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Parametro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nome cinese</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Il parametro %1 esiste già e non può essere aggiunto due volte.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Revisori</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Tipi di campione</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Tipo di campione</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Richiedenti</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Informazioni software</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Account strumenti</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Dati della clinica</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Regione cloud</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significato clinico</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Referto</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipi di campione</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Richiedenti</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operatori</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Diagnosi clinica</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Note diagnostiche</translation>
    </message>
    <message>
        <source>审核者</source>
        <translation>Revisori</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Cancella risultati locali</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Tutti i risultati salvati su questo computer verranno eliminati e dovranno essere riscaricati. Continuare?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Impossibile cancellare i risultati locali.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Unità SI</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Unità convenzionali</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Altre unità</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Scegliere un sistema di unità.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Salvataggio non riuscito: impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvato</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Annulla</translation>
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
        <translation>Nome animale</translation>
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
        <translation>Data analisi</translation>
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
    <message>
        <source>年</source>
        <translation> anni </translation>
    </message>
    <message>
        <source>月</source>
        <translation> mesi</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n anno</numerusform>
            <numerusform>%n anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n mese</numerusform>
            <numerusform> %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ittero</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Emolisi</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Referto di analisi biochimica</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Nota: poiché la diagnosi di ogni caso è complessa e individuale, questa interpretazione è solo indicativa e non costituisce da sola la base di una diagnosi!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Questo esame vale solo per questo campione!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Basso</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Piattaforma di gestione biochimica Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Informazioni software</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Nessuna connessione di rete, verificare lo stato della rete</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Errore di formato JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>La versione in uso è già la più recente!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>È disponibile una nuova versione!
Versione: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Data di rilascio: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Note di rilascio: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>Il server degli aggiornamenti non ha risposto in tempo, verificare lo stato della rete</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>N. di serie:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Account strumenti</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Inserire il numero di serie e la password!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Questo strumento è già presente.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Aggiungere questo strumento?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Strumento aggiunto.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Impossibile aggiungere lo strumento.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Numero di serie o password errati!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Selezionare prima lo strumento da eliminare!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Strumento eliminato.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Impossibile eliminare lo strumento.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Mantieni gli strumenti aggiunti</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Aggiungendo questo strumento verranno eliminati gli altri account strumento già aggiunti. Continuare?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Regione:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Estero</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Regione cloud</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
</TS>
