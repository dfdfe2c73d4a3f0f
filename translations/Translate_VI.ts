<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="zh_CN">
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
        <translation>Cao</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Tên đầy đủ</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Khoảng tham chiếu</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Tên chỉ số</translation>
    </message>
    <message>
        <source>值(高/低)</source>
        <translation>Giá trị (cao/thấp)</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>宠物昵称</source>
        <translation>Tên thú cưng</translation>
    </message>
    <message>
        <source>主人姓名</source>
        <translation>Chủ nuôi</translation>
    </message>
    <message>
        <source>宠物ID</source>
        <translation>Mã thú cưng</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>宠物畜别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>宠物年龄</source>
        <translation>Tuổi</translation>
    </message>
    <message>
        <source>样本编号</source>
        <translation>Số mẫu</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Loại mẫu</translation>
    </message>
    <message>
        <source>检验时间</source>
        <translation>Thời gian xét nghiệm</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Người xét nghiệm</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Người gửi mẫu</translation>
    </message>
    <message>
        <source>打印时间</source>
        <translation>Thời gian in</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Chẩn đoán lâm sàng</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Điện thoại</translation>
    </message>
    <message>
        <source>邮箱</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>打印失败：没有可用的打印机。</source>
        <translation>In thất bại: không có máy in khả dụng.</translation>
    </message>
    <message>
        <source>打印失败：打印机无法开始打印。</source>
        <translation>In thất bại: máy in không thể bắt đầu lệnh in.</translation>
    </message>
    <message>
        <source>无法写入文件：</source>
        <translation>Không thể ghi tệp: </translation>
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
