<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>р.</numerusform>
            <numerusform>р.</numerusform>
            <numerusform>р.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>міс.</numerusform>
            <numerusform>міс.</numerusform>
            <numerusform>міс.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Стать</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Назва (кит.)</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Вис./Низьк.</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клінічне значення</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Високий</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низький</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Не вдалося прочитати список: збереження відхилено, щоб не затерти наявні дані.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Не вдалося зберегти. Попередні дані не змінено.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Збережено</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Клінічний діагноз</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Попередній перегляд зведеного звіту</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Результати біохімічного аналізу</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID тварини:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Кличка:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Власник:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Стать:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Вік:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>р.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>№ зразка:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Тип зразка:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Назва</translation>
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
        <translation>Од. вим.</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Відправлено:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Дата аналізу:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Дата друку:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Відправник:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Виконавець:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Перевірив:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Діагноз:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Примітки:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Примітка: якщо повна назва порожня, у попередньому перегляді показується назва за замовчуванням.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Створити PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Створити Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Видалити рядок (Del)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>Надрукувати цей звіт?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Файли Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>Файл використовується іншою програмою.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Нижня межа інтервалу %1 більша за верхню. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 вже існує. Замінити його?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Не вдалося прочитати список: збереження відхилено, щоб не затерти наявні дані.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Не вдалося зберегти. Попередні дані не змінено.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Довідка</translation>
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
        <translation>Власник</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID тварини</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ зразка</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Час аналізу</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID приладу</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Відновити звіт</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Відновлення</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Відновити цей запис?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Запис відновлено!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Не вдалося відновити запис!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Кошик</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Адреса:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Телефон:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Ел. пошта:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Дані клініки</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Не вдалося зберегти: файл налаштувань недоступний для запису.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Збережено</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Платформа керування біохімією Helan</translation>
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
        <translation>Власник</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID тварини</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>№ зразка</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Час аналізу</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID приладу</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Друк (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Створити PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Створити Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Видалити звіт</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Об&apos;єднати звіти</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Назва</translation>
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
        <translation>Од. вим.</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Нижче референтного інтервалу</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Вище референтного інтервалу</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Додати показник</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Видалити показник (Del)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Завантажити з хмари</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Час аналізу:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Дата відправлення:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Виберіть запис, потім змініть і збережіть дані. Ctrl + клацання виділяє кілька рядків.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Кличка:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID тварини:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Вік:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>р.</translation>
    </message>
    <message>
        <source>月</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Стать:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Самець</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Самка</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Кастрований(а)</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Діагноз:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Тип зразка:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>№ зразка:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Відправник:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Виконавець:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Власник:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Примітки:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Кошик</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Вкажіть вік цілими роками й місяцями.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалення</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Видалити вибрані звіти?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Вибраних звітів більше немає в списку; жоден звіт не видалено.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Результати збережуть референтні інтервали початкового виду. Змінити вид?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Результати збережуть референтні інтервали початкової статі. Змінити стать?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>Результат %1 не є числом. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>Інтервал %1 потрібно записати як «мін-макс». Нічого не збережено.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Поточний режим даних: мережа...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Спочатку введіть обліковий запис приладу в розділі «Налаштування» &gt; «Облікові записи»!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Не вдалося отримати дані</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Прилад %1: обліковий запис або пароль змінено. Введіть правильний обліковий запис приладу ще раз!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Помилка отримання</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Немає підключення до мережі, перевірте стан мережі!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Усі дані отримано!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Нових даних немає!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Локальні дані видалено. Завантажте дані знову!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Спочатку виберіть дані для друку!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>Надрукувати цей звіт?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Надіслано на друк!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Спочатку виберіть дані для попереднього перегляду!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Спочатку виберіть дані для PDF!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Спочатку виберіть дані для Excel!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Спочатку виберіть дані для об&apos;єднання!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Виберіть дані одного виду тварин!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Виберіть дані однієї статі!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Поточний режим даних: послідовний порт...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Відключити</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Перепідключити</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Немає доступних послідовних портів. Повторіть пошук портів!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>Послідовний порт відключено. Підключіться знову!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Не вдалося зберегти дані. Завантаження зупинено!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Резервну копію створено</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Не вдалося створити резервну копію</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Дані відновлено</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Не вдалося відновити дані</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Не вдалося зберегти дані локально. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Спочатку виберіть дані для збереження!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>База даних зайнята іншою програмою. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Не вдалося прочитати результати аналізу; нічого не змінено.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>Послідовний порт відключено. Перевірте підключення.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Не вдалося прочитати запис %1; його пропущено.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Не вдалося прочитати ці записи; їх пропущено: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Зберегти файл</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Нижня межа інтервалу %1 більша за верхню. Нічого не збережено.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Не вдалося прочитати результати аналізу.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>Результат %1 змінено іншою програмою. Нічого не збережено.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Цих звітів більше немає в списку; їх не об&apos;єднано (Кличка / № зразка / Час аналізу):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>Поле «%1» змінено іншою програмою. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>Результат %1 виходить за межі чисел, які можна зберегти. Нічого не збережено.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Межа інтервалу %1 перевищує числа, які можна зберегти. Нічого не збережено.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>Вибраний файл не є резервною копією цієї програми або пошкоджений.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Недостатньо місця на диску. Звільніть місце та спробуйте ще раз.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Цей звіт видалено або переміщено до кошика. Нічого не збережено.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>Вік більший, ніж можна зберегти. Нічого не збережено.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Примітки до діагнозу</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Виконавці</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Вибір мови</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>Серійний №:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Підключити</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Увійдіть</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Введіть серійний номер і пароль!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Неправильний серійний номер або пароль!</translation>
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
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Діалог</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Дата аналізу:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>по</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Власник:</translation>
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
        <translation>ID тварини:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Показник:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID приладу:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Пошук записів</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Вигляд результатів</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Діаграма</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Стрілка</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Формат звіту</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 альбомна</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 з клінічним значенням</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Додаткові поля</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клінічне значення</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Не показувати</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Завантажити логотип</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Зменшувати шрифт до сторінки</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Налаштування друку</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Примітка: зніміть позначку, щоб приховати клінічний текст</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Вис.</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Низьк.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>Вибраний файл не є зображенням; логотип не змінено.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Показники</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Назва (кит.)</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Показник %1 уже є, повторно додати не можна.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Попередження</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Перевіряючі</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Типи зразків</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Тип зразка</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Відправники</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Облікові записи</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Дані клініки</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Регіон хмари</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Клінічне значення</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Типи зразків</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Відправники</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Виконавці</translation>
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
        <source>审核者</source>
        <translation>Перевіряючі</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Очистити локальні дані</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Усі результати, збережені на цьому комп&apos;ютері, буде видалено, їх потрібно буде отримати знову. Продовжити?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Не вдалося очистити локальні результати.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Одиниці СІ</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Традиційні</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Інші одиниці</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Увага</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Виберіть систему одиниць.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Не вдалося зберегти: файл налаштувань недоступний для запису.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Збережено</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Види тварин</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Скасувати</translation>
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
        <translation>Відправник</translation>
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
    <message>
        <source>年</source>
        <translation> р. </translation>
    </message>
    <message>
        <source>月</source>
        <translation> міс.</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n рік</numerusform>
            <numerusform>%n роки</numerusform>
            <numerusform>%n років</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n місяць</numerusform>
            <numerusform> %n місяці</numerusform>
            <numerusform> %n місяців</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Іктеричність</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Гемоліз</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Ліпемія</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Результати біохімічного аналізу</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Примітка: діагностика кожного випадку складна й індивідуальна, тому ця інтерпретація має довідковий характер і не може бути єдиною підставою для діагнозу!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Результат стосується лише цього зразка!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Низьк.</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>Вис.</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Платформа керування біохімією Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Версія: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Помилка перевірки</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Немає підключення до мережі, перевірте стан мережі</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Помилка формату JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>У вас уже остання версія!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>Доступна нова версія!
Версія: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Дата випуску: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Примітки до випуску: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>Сервер оновлень не відповів вчасно, перевірте стан мережі</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>Серійний №</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>Серійний №:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Облікові записи</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Введіть серійний номер і пароль!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Цей прилад уже додано.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Додати цей прилад?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Прилад додано.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Не вдалося додати прилад.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Неправильний серійний номер або пароль!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Спочатку виберіть прилад для видалення!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Видалити?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Прилад видалено.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Не вдалося видалити прилад.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Зберегти додані прилади</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Після додавання облікові записи інших доданих приладів буде видалено. Продовжити?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Регіон:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Міжнародний</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Регіон хмари</translation>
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
        <translation>Скасувати</translation>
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
