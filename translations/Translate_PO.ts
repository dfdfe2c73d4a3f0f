<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>ano</numerusform>
            <numerusform>anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>mês</numerusform>
            <numerusform>meses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nome em chinês</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Alto/Baixo</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Não foi possível ler a lista: o salvamento foi recusado para não substituir os dados existentes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Falha ao salvar. Os dados existentes foram mantidos.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Diagnóstico clínico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Visualização do laudo combinado</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Laudo de análise bioquímica</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espécie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID do pet:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nome do pet:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Tutor:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Nº da amostra:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Tipo de amostra:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Faixa de ref.</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Envio:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Analisado em:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Impresso em:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Revisor:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnóstico:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Nota: se um nome completo estiver vazio, a visualização de impressão mostra o nome padrão do sistema.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Gerar PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Gerar Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Excluir linha (Del)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Imprimir este laudo?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Arquivos Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>O arquivo está em uso por outro programa.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>O limite inferior do intervalo de %1 é maior que o superior. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 já existe. Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Não foi possível ler a lista: o salvamento foi recusado para não substituir os dados existentes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Falha ao salvar. Os dados existentes foram mantidos.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nome do pet</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID do pet</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Nº da amostra</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Data do exame</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID do equipamento</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Restaurar laudo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Restaurar este registro?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Registro restaurado!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Não foi possível restaurar o registro!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Lixeira</translation>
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
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Dados da clínica</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Falha ao salvar: não é possível gravar o arquivo de configurações.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvo</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Plataforma de gestão bioquímica Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nome do pet</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID do pet</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Nº da amostra</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Data do exame</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID do equipamento</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Imprimir (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Gerar PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Gerar Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Excluir laudo</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Combinar laudos</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Intervalo de referência</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Abaixo do intervalo</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Acima do intervalo</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Adicionar parâmetro</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Excluir parâmetro (Del)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Obter dados da nuvem</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Data do exame:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Data de envio:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Selecione um registro antes de editar e salvar os dados. Ctrl + clique para selecionar várias linhas.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Nome do pet:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID do pet:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Idade:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espécie:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Fêmea</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Castrado</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnóstico:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Tipo de amostra:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Nº da amostra:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Tutor:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Observações:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Fazer backup dos dados</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Informe a idade em anos e meses inteiros.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Excluir os laudos selecionados?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Os laudos selecionados não estão mais na lista; nenhum laudo foi excluído.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Os resultados continuarão com os intervalos da espécie original. Alterar a espécie?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Os resultados continuarão com os intervalos do sexo original. Alterar o sexo?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>O resultado de %1 não é um número. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>O intervalo de %1 deve ser escrito como &quot;mín-máx&quot;. Nada foi salvo.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Modo de dados atual: rede...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Cadastre primeiro a conta do equipamento em Configurações &gt; Contas!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Falha ao obter os dados</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Equipamento %1: a conta ou a senha foi alterada. Cadastre novamente a conta correta do equipamento!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Falha ao obter os dados</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Sem conexão com a rede, verifique o status da rede!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Todos os dados foram obtidos!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Nenhum dado novo!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Dados locais apagados. Obtenha os dados novamente!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Selecione primeiro os dados para imprimir!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Imprimir este laudo?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Enviado para a impressora!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Selecione primeiro os dados para visualizar!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Selecione primeiro os dados para o PDF!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Selecione primeiro os dados para o Excel!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Selecione primeiro os dados para combinar!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Selecione dados da mesma espécie!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Selecione dados do mesmo sexo!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Modo de dados atual: porta serial...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Nenhuma porta serial disponível. Procure as portas seriais novamente!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>A porta serial foi desconectada. Conecte novamente!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Não foi possível salvar os dados. O download foi interrompido!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup concluído</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Falha no backup</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Dados restaurados</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Falha na restauração</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Não foi possível salvar os dados localmente. Tente novamente.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Selecione primeiro os dados para salvar!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>O banco de dados está sendo usado por outro programa. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Não é possível ler os resultados do teste; nada foi alterado.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>A porta serial foi desconectada. Verifique a conexão.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Não foi possível ler o registro %1; ele foi ignorado.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Não foi possível ler estes registros; eles foram ignorados: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Salvar arquivo</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>O limite inferior do intervalo de %1 é maior que o superior. Nada foi salvo.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Não é possível ler os resultados do teste.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>O resultado de %1 foi alterado por outro programa. Nada foi salvo.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Estes laudos não estão mais na lista e não foram combinados (Nome do pet / Nº da amostra / Data do exame):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>O campo “%1” foi alterado por outro programa. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>O resultado de %1 está fora dos números que podem ser salvos. Nada foi salvo.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Um limite do intervalo de %1 está fora dos números que podem ser salvos. Nada foi salvo.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>O arquivo escolhido não é um arquivo de backup deste programa ou está danificado.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Espaço em disco insuficiente. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Este laudo foi excluído ou movido para a lixeira. Nada foi salvo.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>A idade excede o que pode ser salvo. Nada foi salvo.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Escolher idioma</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Faça login</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Informe o número de série e a senha!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Não foi possível salvar</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Número de série ou senha incorretos!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Data do exame:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>a</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Tutor:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nome do pet:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Espécie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID do pet:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Parâmetro:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID do equipamento:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Pesquisar registros</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Exibição do resultado</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Formato do laudo</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 paisagem</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 com significado clínico</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Itens opcionais</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Alterados</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Enviar logotipo</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Reduzir fonte para caber</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Configurações de impressão</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Observação: desmarque um item para ocultar seu texto clínico</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>O arquivo escolhido não é uma imagem que possa ser exibida; o logotipo não foi alterado.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Parâmetro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nome em chinês</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>O parâmetro %1 já existe e não pode ser adicionado duas vezes.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Revisores</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Tipos de amostra</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Tipo de amostra</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Solicitantes</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Sobre o software</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Dados da clínica</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Região da nuvem</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Laudo</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipos de amostra</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Solicitantes</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operadores</translation>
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
        <source>审核者</source>
        <translation>Revisores</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Apagar resultados locais</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Todos os resultados salvos neste computador serão excluídos e precisarão ser obtidos novamente. Continuar?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Não foi possível apagar os resultados locais.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Unidades SI</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Unidades convencionais</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Outras unidades</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Escolha um sistema de unidades.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Falha ao salvar: não é possível gravar o arquivo de configurações.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Salvo</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Espécies</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Espécie</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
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
        <translation>Nome do pet</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID do pet</translation>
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
        <translation>Nº da amostra</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipo de amostra</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Data do exame</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Solicitante</translation>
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
        <translation>Nº de série</translation>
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
        <translation>Não é possível gravar o arquivo: </translation>
    </message>
    <message>
        <source>年</source>
        <translation> ano(s) </translation>
    </message>
    <message>
        <source>月</source>
        <translation> mês(es)</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n mês</numerusform>
            <numerusform> %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Icterícia</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemólise</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Laudo de análise bioquímica</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Nota: como o diagnóstico de cada caso é complexo e individual, esta interpretação serve apenas de referência e não constitui por si só a base de um diagnóstico!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Esta análise é válida apenas para esta amostra!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Baixo</translation>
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
        <translation>Plataforma de gestão bioquímica Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Sobre o software</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Sem conexão com a rede, verifique o status da rede</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Erro de formato JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>Você já tem a versão mais recente!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>Uma nova versão está disponível!
Versão: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Data de lançamento: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Notas de lançamento: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>O servidor de atualizações não respondeu a tempo, verifique o status da rede</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>Nº de série:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Informe o número de série e a senha!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Este equipamento já foi adicionado.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Adicionar este equipamento?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Equipamento adicionado.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Não foi possível adicionar o equipamento.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Número de série ou senha incorretos!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Selecione primeiro o equipamento a excluir!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Excluir?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Equipamento excluído.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Não foi possível excluir o equipamento.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Manter os equipamentos adicionados</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Ao adicionar este equipamento, as outras contas de equipamento já adicionadas serão excluídas. Deseja continuar?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Região:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Região da nuvem</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
</TS>
