<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>year</numerusform>
            <numerusform>years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>month</numerusform>
            <numerusform>months</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Chinese name</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>High/Low</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Clinical significance</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>The list could not be read, so saving was refused: the stored entries are kept as they are.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Saving failed. The stored entries are unchanged.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Clinical diagnosis</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Combined report preview</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Biochemistry Test Report</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>Pet ID:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Pet name:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Sample No.:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Sample type:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Reference range</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Submitted:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Tested:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Submitter:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Reviewer:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnosis:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Note: if a full name is empty, the print preview shows the system&apos;s default name.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Save as Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Delete row (Del)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Print this report?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Excel files (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>The lower bound of the reference range of %1 is above its upper bound. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>The list could not be read, so saving was refused: the stored entries are kept as they are.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Saving failed. The stored entries are unchanged.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>病畜名</source>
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
        <source>样本编号</source>
        <translation>Sample No.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Restore report</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Restore this record?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Record restored!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>The record could not be restored!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Recycle bin</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Clinic name:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Clinic details</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Saving failed: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Helan Biochemistry Management Platform</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>病畜名</source>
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
        <source>样本编号</source>
        <translation>Sample No.</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Test time</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Print (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Save as Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Delete report</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Combine reports</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Reference range</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Below reference range</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Above reference range</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Add item</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Delete item (Del)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Fetch cloud data</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Test time:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Submitted:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Select a record before editing and saving its test data. Hold Ctrl and click to select several rows.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Pet name:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>Pet ID:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>years</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Neutered</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Diagnosis:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Sample type:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Sample No.:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Submitter:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Back up data</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restore data</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Recycle bin</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Enter the age as whole years and months.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Delete the selected reports?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>The selected reports are no longer in the list; no report was deleted.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>The results will still show the reference ranges of the original species. Change the species?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>The results will still show the reference ranges of the original sex. Change the sex?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>The result of %1 is not a number. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>The reference range of %1 must be written as &quot;low-high&quot;. Nothing was saved.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Current data mode: network...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Please enter the device account first under Settings &gt; Device accounts!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Data fetch failed</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Device %1: the account or password has changed. Please enter the correct device account again!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Fetch failed</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Not connected to the network, please check the network status!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>All data have been fetched!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>No new data!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Local test data cleared. Please fetch the data again!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Please select the records to print first!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Print this report?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Sent to the printer!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Please select the records to preview first!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Please select the records for the PDF first!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Please select the records for Excel first!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Please select the records to combine first!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Please select records of the same species!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Please select records of the same sex!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Current data mode: serial port...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>No serial port available. Please scan for serial ports again!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>The serial port is disconnected. Please reconnect!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>The records could not be saved. The download has stopped!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Backup completed</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Backup failed</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Data restored</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Restore failed</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>The data could not be saved locally. Please try again.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Please select the record to save first!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>The database is in use by another program. Please try again later.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>The test results cannot be read; nothing was changed.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>The serial port has been disconnected. Please check the connection.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Record %1 could not be read and was skipped.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>These records could not be read and were skipped: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>The lower bound of the reference range of %1 is above its upper bound. Nothing was saved.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>The test results cannot be read.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>The result of %1 was changed by another program. Nothing was saved.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>These reports are no longer in the list and were not combined (Pet name / Sample No. / Test time):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>The field &quot;%1&quot; was changed by another program. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>The result of %1 is outside the numbers that can be stored. Nothing was saved.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>A bound of the reference range of %1 is outside the numbers that can be stored. Nothing was saved.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>The chosen file is not a backup file of this program, or it is damaged.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Not enough disk space. Free some space and try again.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>This report has been deleted or moved to the recycle bin. Nothing was saved.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>The age is more than can be stored. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Diagnosis remarks</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Choose language</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Please log in</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Enter the serial number and password!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Could not be saved</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Wrong serial number or password!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Test date:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Pet name:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Species:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>Pet ID:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Search records</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Result display</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Report format</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 landscape</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 with clinical significance</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Optional items</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Clinical significance</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>None</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Abnormal</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Upload logo</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Shrink font to fit</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Note: untick an item to hide its clinical text</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>The chosen file is not a picture that can be shown; the logo was not changed.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Test items</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Chinese name</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Item %1 already exists and cannot be added twice.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Reviewers</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Sample types</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Sample type</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Submitters</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Software information</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Device accounts</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Clinic details</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Cloud region</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Clinical significance</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Sample types</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Submitters</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Clinical diagnosis</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Diagnosis remarks</translation>
    </message>
    <message>
        <source>审核者</source>
        <translation>Reviewers</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Clear local records</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>All test records stored on this computer will be deleted and must be fetched again. Continue?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>The local test records could not be cleared.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>SI units</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Conventional units</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Other units</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Please choose a unit system.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Saving failed: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Saved</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Discard</translation>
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
        <translation>Submitter</translation>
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
    <message>
        <source>年</source>
        <translation> yr </translation>
    </message>
    <message>
        <source>月</source>
        <translation> mo</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n month</numerusform>
            <numerusform> %n months</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Icterus</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemolysis</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Biochemistry Test Report</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Note: since the diagnosis of each case is complex and individual, this interpretation is for reference only and is not by itself a basis for diagnosing a disease!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>This test applies to this sample only!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Helan Biochemistry Management Platform</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Software information</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Check failed</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Not connected to the network, please check the network status</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>JSON format error!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>You already have the latest version!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>A new version is available!
Version: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Release date: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Release notes: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>The update server did not answer in time, please check the network status</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>Serial number:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Device accounts</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Enter both the serial number and the password!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>This device is already added.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Add this device?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Device added.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>The device could not be added.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Wrong serial number or password!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Select the device to delete first!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Delete it?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Device deleted.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>The device could not be deleted.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Keep added devices</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Adding this device will delete the other device accounts already added. Continue?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Overseas</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Cloud region</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
</TS>
