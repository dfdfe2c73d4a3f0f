<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>año</numerusform>
            <numerusform>años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>mes</numerusform>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nombre chino</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Alto/Bajo</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>No se pudo leer la lista: se ha rechazado el guardado para no sobrescribir los datos existentes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Error al guardar. Se conservan los datos existentes.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Vista previa del informe combinado</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Informe de análisis bioquímico</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID de mascota:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nombre de mascota:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>años</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N.º de muestra:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Tipo de muestra:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de ref.</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Envío:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Analizado el:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Impreso el:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Remitente:</translation>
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
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Nota: si un nombre completo está vacío, la vista previa muestra el nombre predeterminado del sistema.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Generar PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Generar Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Eliminar fila (Supr)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>¿Imprimir este informe?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Archivos Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>El archivo está en uso por otro programa.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>El límite inferior del rango de %1 es mayor que el superior. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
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
        <translation>No se pudo leer la lista: se ha rechazado el guardado para no sobrescribir los datos existentes.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Error al guardar. Se conservan los datos existentes.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nombre de mascota</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID de mascota</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N.º de muestra</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Fecha de análisis</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID de equipo</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Restaurar informe</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>¿Restaurar este registro?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>¡Registro restaurado!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>¡No se pudo restaurar el registro!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Papelera</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Datos de la clínica</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Error al guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Plataforma de gestión bioquímica Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Historias</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>病畜名</source>
        <translation>Nombre de mascota</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID de mascota</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>N.º de muestra</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Fecha de análisis</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>ID de equipo</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>Imprimir (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Generar PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Generar Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Eliminar informe</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Combinar informes</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Rango de referencia</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Por debajo del rango</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Por encima del rango</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Añadir parámetro</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Eliminar parámetro (Supr)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Obtener datos de la nube</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Fecha de análisis:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Fecha de envío:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Seleccione una historia antes de editar y guardar sus datos. Ctrl + clic para seleccionar varias filas.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Nombre de mascota:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>ID de mascota:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>años</translation>
    </message>
    <message>
        <source>月</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Especie:</translation>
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
        <translation>Hembra</translation>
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
        <translation>Tipo de muestra:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>N.º de muestra:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Hacer copia de seguridad</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Restaurar datos</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Introduzca la edad en años y meses enteros.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>¿Eliminar los informes seleccionados?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Los informes seleccionados ya no están en la lista; no se ha eliminado ningún informe.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Los resultados seguirán mostrando los rangos de la especie original. ¿Cambiar la especie?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Los resultados seguirán mostrando los rangos del sexo original. ¿Cambiar el sexo?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>El resultado de %1 no es un número. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>El rango de %1 debe escribirse «mín-máx». No se ha guardado nada.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Modo de datos actual: red...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>¡Introduzca primero la cuenta del equipo en Ajustes &gt; Cuentas de equipos!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Error al obtener los datos</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Equipo %1: la cuenta o la contraseña ha cambiado. Vuelva a introducir la cuenta correcta del equipo.</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Error al obtener</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Sin conexión a la red, compruebe el estado de la red.</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Se han obtenido todos los datos.</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>No hay datos nuevos.</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Datos locales borrados. ¡Vuelva a obtener los datos!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>¡Seleccione primero los datos que desea imprimir!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>¿Imprimir este informe?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>¡Enviado a la impresora!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>¡Seleccione primero los datos para la vista previa!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>¡Seleccione primero los datos para el PDF!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>¡Seleccione primero los datos para Excel!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>¡Seleccione primero los datos que desea combinar!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>¡Seleccione datos de la misma especie!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>¡Seleccione datos del mismo sexo!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Modo de datos actual: puerto serie...</translation>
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
        <translation>No hay ningún puerto serie disponible. ¡Vuelva a buscar puertos serie!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>El puerto serie se ha desconectado. ¡Vuelva a conectar!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>No se pudieron guardar los datos. ¡La descarga se ha detenido!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Copia de seguridad completada</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Error en la copia de seguridad</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Datos restaurados</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Error en la restauración</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>No se pudieron guardar los datos localmente. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>¡Seleccione primero los datos que desea guardar!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>Otro programa está usando la base de datos. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>No se pueden leer los resultados de la prueba; no se ha modificado nada.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>El puerto serie se ha desconectado. Compruebe la conexión.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>No se pudo leer el registro %1; se ha omitido.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>No se pudieron leer estos registros; se han omitido: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>El límite inferior del rango de %1 es mayor que el superior. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>No se pueden leer los resultados de la prueba.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>El resultado de %1 ha sido modificado por otro programa. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Estos informes ya no están en la lista y no se han combinado (Nombre de mascota / N.º de muestra / Fecha de análisis):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>El campo «%1» ha sido modificado por otro programa. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>El resultado de %1 excede los números que se pueden guardar. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Un límite del rango de %1 excede los números que se pueden guardar. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>El archivo elegido no es una copia de seguridad de este programa o está dañado.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>No hay suficiente espacio en disco. Libere espacio e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Este informe se ha eliminado o se ha movido a la papelera. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>La edad excede lo que se puede guardar. No se ha guardado nada.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Elegir idioma</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Inicie sesión</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>¡Introduzca el número de serie y la contraseña!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>¡Número de serie o contraseña incorrectos!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Fecha de análisis:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>a</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Propietario:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Nombre de mascota:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Especie:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>ID de mascota:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>ID de equipo:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Buscar historias</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Visualización del resultado</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Formato del informe</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 horizontal</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 con significado clínico</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Elementos opcionales</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Anormales</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Subir logotipo</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Ajustar letra automáticamente</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Nota: desmarque un elemento para ocultar su texto clínico</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>El archivo elegido no es una imagen que se pueda mostrar; el logotipo no se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Nombre chino</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>El parámetro %1 ya existe y no puede añadirse dos veces.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Advertencia</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Tipos de muestra</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Tipo de muestra</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Remitentes</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>General</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Cuentas de equipos</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Datos de la clínica</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Región de nube</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Significado clínico</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Tipos de muestra</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Remitentes</translation>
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
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>审核者</source>
        <translation>Revisores</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Borrar resultados locales</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Se eliminarán todos los resultados guardados en este equipo y habrá que volver a obtenerlos. ¿Continuar?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>No se pudieron borrar los resultados locales.</translation>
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
        <translation>Unidades convencionales</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Otras unidades</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Elija un sistema de unidades.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Error al guardar: no se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Especies</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Nombre de mascota</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>ID de mascota</translation>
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
        <translation>Fecha de impresión</translation>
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
    <message>
        <source>年</source>
        <translation> año(s) </translation>
    </message>
    <message>
        <source>月</source>
        <translation> mes(es)</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n mes</numerusform>
            <numerusform> %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Ictericia</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Hemólisis</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Lipemia</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Informe de análisis bioquímico</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Nota: dado que el diagnóstico de cada caso es complejo e individual, esta interpretación es solo orientativa y no constituye por sí sola la base de un diagnóstico.</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>¡Este análisis solo es válido para esta muestra!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Bajo</translation>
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
        <translation>Plataforma de gestión bioquímica Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Error de comprobación</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Sin conexión a la red, compruebe el estado de la red</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>¡Error de formato JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>¡Ya tiene la versión más reciente!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>¡Hay una nueva versión disponible!
Versión: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Fecha de publicación: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Notas de la versión: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>El servidor de actualizaciones no respondió a tiempo, compruebe el estado de la red</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>N.º de serie:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Cuentas de equipos</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>¡Introduzca el número de serie y la contraseña!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Este equipo ya está añadido.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>¿Añadir este equipo?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Equipo añadido.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>No se pudo añadir el equipo.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>¡Número de serie o contraseña incorrectos!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>¡Seleccione primero el equipo que desea eliminar!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>¿Eliminarlo?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Equipo eliminado.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>No se pudo eliminar el equipo.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Conservar los equipos añadidos</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Al añadir este equipo se eliminarán las demás cuentas de equipo ya añadidas. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>China</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Región de nube</translation>
    </message>
</context>
<context>
    <name>dlgEditText</name>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
</TS>
