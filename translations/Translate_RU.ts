<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>г.</numerusform>
            <numerusform>г.</numerusform>
            <numerusform>г.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>мес.</numerusform>
            <numerusform>мес.</numerusform>
            <numerusform>мес.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Название (кит.)</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Выс./Низк.</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клиническое значение</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Высокие показатели</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низкие показатели</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Не удалось прочитать список: сохранение отклонено, чтобы не затереть имеющиеся данные.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Не удалось сохранить. Прежние данные не изменены.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Клинический диагноз</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Предпросмотр сводного отчёта</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Результаты биохимического анализа</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID животного:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Кличка:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>№ образца:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Тип образца:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Направлено:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Дата анализа:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Дата печати:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Направил:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Проверил:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Примечание: если полное название пусто, в предпросмотре показывается название по умолчанию.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Создать Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Удалить строку (Del)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Напечатать этот отчёт?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Файлы Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>Файл используется другой программой.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Нижняя граница интервала %1 больше верхней. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Не удалось прочитать список: сохранение отклонено, чтобы не затереть имеющиеся данные.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Не удалось сохранить. Прежние данные не изменены.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Кличка</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID животного</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ образца</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Время анализа</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID прибора</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Восстановить отчёт</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановление</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Восстановить эту запись?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Запись восстановлена!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Не удалось восстановить запись!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Корзина</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Данные клиники</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Платформа управления биохимией Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Кличка</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID животного</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ образца</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Время анализа</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID прибора</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Печать (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Создать PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Создать Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Удалить отчёт</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Объединить отчёты</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Ниже референсного интервала</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Выше референсного интервала</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Добавить показатель</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Удалить показатель (Del)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Загрузить из облака</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Время анализа:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Дата направления:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Выберите запись, затем измените и сохраните данные. Ctrl + щелчок выделяет несколько строк.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Кличка:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID животного:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Возраст:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>г.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>мес.</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Самец</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Самка</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Кастрирован(а)</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Диагноз:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Тип образца:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>№ образца:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Направил:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Корзина</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Укажите возраст целым числом лет и месяцев.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Удалить выбранные отчёты?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Выбранных отчётов больше нет в списке; ни один отчёт не удалён.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Результаты сохранят референсные интервалы исходного вида. Изменить вид?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Результаты сохранят референсные интервалы исходного пола. Изменить пол?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>Результат %1 не является числом. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>Интервал %1 нужно записать как «мин-макс». Ничего не сохранено.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Текущий режим данных: сеть...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Сначала введите учётную запись прибора в разделе «Настройки» &gt; «Учётные записи»!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Не удалось получить данные</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Прибор %1: учётная запись или пароль изменены. Введите верную учётную запись прибора заново!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Ошибка получения</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Нет подключения к сети, проверьте состояние сети!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Все данные получены!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Новых данных нет!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Локальные данные удалены. Загрузите данные заново!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Сначала выберите данные для печати!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Напечатать этот отчёт?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Отправлено на печать!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Сначала выберите данные для предпросмотра!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Сначала выберите данные для PDF!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Сначала выберите данные для Excel!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Сначала выберите данные для объединения!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Выберите данные одного вида животных!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Выберите данные одного пола!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Текущий режим данных: последовательный порт...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Нет доступных последовательных портов. Повторите поиск портов!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>Последовательный порт отключён. Подключитесь снова!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Не удалось сохранить данные. Загрузка остановлена!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Не удалось создать резервную копию</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Данные восстановлены</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Не удалось восстановить данные</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Не удалось сохранить данные локально. Повторите попытку.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Сначала выберите данные для сохранения!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>База данных занята другой программой. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Не удалось прочитать результаты анализа; ничего не изменено.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>Последовательный порт отключён. Проверьте подключение.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Не удалось прочитать запись %1; она пропущена.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Не удалось прочитать эти записи; они пропущены: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Нижняя граница интервала %1 больше верхней. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Не удалось прочитать результаты анализа.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>Результат %1 изменён другой программой. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Этих отчётов больше нет в списке; они не объединены (Кличка / № образца / Время анализа):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>Поле «%1» изменено другой программой. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>Результат %1 выходит за пределы чисел, которые можно сохранить. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Граница интервала %1 выходит за пределы чисел, которые можно сохранить. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>Выбранный файл не является резервной копией этой программы или повреждён.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Недостаточно места на диске. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Этот отчёт удалён или перемещён в корзину. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>Возраст больше, чем можно сохранить. Ничего не сохранено.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Примечания к диагнозу</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Исполнители</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Выбор языка</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Выполните вход</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Введите серийный номер и пароль!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Неверный серийный номер или пароль!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Дата анализа:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>по</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Кличка:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID животного:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Показатель:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID прибора:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Поиск записей</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Вид результатов</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Формат отчёта</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 альбомная</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 с клиническим значением</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Дополнительные поля</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клиническое значение</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Не показывать</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Отклонения</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Уменьшать шрифт по странице</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Настройки печати</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Примечание: снимите отметку, чтобы скрыть клинический текст</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Выс.</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>Выбранный файл не является изображением; логотип не изменён.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Название (кит.)</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Показатель %1 уже есть, повторно добавить нельзя.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Проверяющие</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Типы образцов</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Тип образца</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Отправители</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Данные клиники</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Регион облака</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клиническое значение</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Типы образцов</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Отправители</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Исполнители</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клинический диагноз</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>审核者</source>
        <translation>Проверяющие</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Очистить локальные данные</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Все результаты, сохранённые на этом компьютере, будут удалены, их нужно будет получить заново. Продолжить?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Не удалось очистить локальные результаты.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Единицы СИ</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Традиционные</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Другие единицы</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Выберите систему единиц.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Не удалось сохранить: файл настроек недоступен для записи.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Сохранено</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Виды животных</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Отменить</translation>
    </message>
</context>
<context>
    <name>T</name>
    <message>
        <source>高</source>
        <translation>Высокие показатели</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низкие показатели</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Референсный интервал</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Отметка</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Название показателя</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Значение (выс./низк.)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клиническое значение</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Кличка</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID животного</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Пол</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Возраст</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ образца</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Тип образца</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Время анализа</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Направил</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Время печати</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Клинический диагноз</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>Ошибка печати: нет доступного принтера.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>Ошибка печати: принтер не смог начать задание.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Не удаётся записать файл: </translation>
    </message>
    <message>
        <source>年</source>
        <translation> г. </translation>
    </message>
    <message>
        <source>月</source>
        <translation> мес.</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n месяц</numerusform>
            <numerusform> %n месяца</numerusform>
            <numerusform> %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Иктеричность</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Гемолиз</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Липемия</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Результаты биохимического анализа</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Примечание: диагностика каждого случая сложна и индивидуальна, поэтому эта интерпретация носит справочный характер и не может быть единственным основанием для диагноза!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Результат относится только к данному образцу!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Низк.</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>Выс.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Платформа управления биохимией Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Нет подключения к сети, проверьте состояние сети</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Ошибка формата JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>У вас уже последняя версия!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>Доступна новая версия!
Версия: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Дата выпуска: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Примечания к выпуску: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>Сервер обновлений не ответил вовремя, проверьте состояние сети</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>Серийный №</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>Серийный №:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Введите серийный номер и пароль!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Этот прибор уже добавлен.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Добавить этот прибор?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Прибор добавлен.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Не удалось добавить прибор.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Неверный серийный номер или пароль!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Сначала выберите прибор для удаления!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Прибор удалён.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Не удалось удалить прибор.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Сохранить добавленные приборы</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>После добавления учётные записи других добавленных приборов будут удалены. Продолжить?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Регион:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Зарубежье</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Регион облака</translation>
    </message>
</context>
<context>
    <name>dlgEditText</name>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
</TS>
