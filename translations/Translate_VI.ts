<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN" sourcelanguage="zh_CN">
<context>
    <name>AgeUnits</name>
    <message numerus="yes">
        <source>年</source>
        <comment>after a count of years</comment>
        <translation>
            <numerusform>năm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>月</source>
        <comment>after a count of months</comment>
        <translation>
            <numerusform>tháng</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Animalsex</name>
    <message>
        <source>畜别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Giới tính</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>Clinical</name>
    <message>
        <source>项目名称</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Tên tiếng Trung</translation>
    </message>
    <message>
        <source>值 高/低</source>
        <translation>Cao/Thấp</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Không đọc được danh sách: đã từ chối lưu để không ghi đè dữ liệu hiện có.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Lưu thất bại. Dữ liệu cũ vẫn được giữ nguyên.</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
</context>
<context>
    <name>Clinicaldiagnosis</name>
    <message>
        <source>临床诊断</source>
        <translation>Chẩn đoán lâm sàng</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>ConsolidatedReport</name>
    <message>
        <source>合并报告预览</source>
        <translation>Xem trước báo cáo gộp</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Phiếu kết quả xét nghiệm sinh hóa</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Loài:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>Mã thú cưng:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Tên thú cưng:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Chủ nuôi:</translation>
    </message>
    <message>
        <source>宠物畜别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>宠物年龄：</source>
        <translation>Tuổi:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>năm</translation>
    </message>
    <message>
        <source>月</source>
        <translation>tháng</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Số mẫu:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Loại mẫu:</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Tên đầy đủ</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Tham chiếu</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>送检时间：</source>
        <translation>Ngày gửi:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>检验时间：</source>
        <translation>Ngày XN:</translation>
    </message>
    <message>
        <source>打印时间：</source>
        <translation>Ngày in:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Người gửi mẫu:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Người xét nghiệm:</translation>
    </message>
    <message>
        <source>审核者：</source>
        <translation>Người duyệt:</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Chẩn đoán:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>注：若中文名称为空时，打印预览则显示系统默认中文名称。</source>
        <translation>Lưu ý: nếu tên đầy đủ trống, bản xem trước sẽ hiển thị tên mặc định của hệ thống.</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Xuất PDF</translation>
    </message>
    <message>
        <source>生成EXCEL</source>
        <translation>Xuất Excel</translation>
    </message>
    <message>
        <source>删除行（Del）</source>
        <translation>Xóa dòng (Del)</translation>
    </message>
    <message>
        <source>需要打印么？</source>
        <translation>In báo cáo này?</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Text Files (*.xlsx)</source>
        <translation>Tệp Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>文件被占用</source>
        <translation>Tệp đang được chương trình khác sử dụng.</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Giới hạn dưới của khoảng tham chiếu của %1 lớn hơn giới hạn trên. Chưa lưu.</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 đã tồn tại. Bạn có muốn thay thế không?</translation>
    </message>
</context>
<context>
    <name>DictionaryEditor</name>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>读取数据失败，不能保存，以免覆盖已有数据。</source>
        <translation>Không đọc được danh sách: đã từ chối lưu để không ghi đè dữ liệu hiện có.</translation>
    </message>
    <message>
        <source>保存失败，已保留原有数据。</source>
        <translation>Lưu thất bại. Dữ liệu cũ vẫn được giữ nguyên.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>帮助文档</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>Historyrecord</name>
    <message>
        <source>序号</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Gói xét nghiệm</translation>
    </message>
    <message>
        <source>病畜名</source>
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
        <source>样本编号</source>
        <translation>Số mẫu</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Thời gian xét nghiệm</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>Mã thiết bị</translation>
    </message>
    <message>
        <source>还原报告</source>
        <translation>Khôi phục báo cáo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>确认恢复该记录？</source>
        <translation>Khôi phục bản ghi này?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>恢复成功！</source>
        <translation>Đã khôi phục bản ghi!</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>恢复失败！</source>
        <translation>Không thể khôi phục bản ghi!</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Thùng rác</translation>
    </message>
</context>
<context>
    <name>Hospitalname</name>
    <message>
        <source>医院名称：</source>
        <translation>Tên phòng khám:</translation>
    </message>
    <message>
        <source>医院地址：</source>
        <translation>Địa chỉ:</translation>
    </message>
    <message>
        <source>联系电话：</source>
        <translation>Điện thoại:</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Thông tin phòng khám</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Lưu thất bại: không ghi được tệp cài đặt.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Đã lưu</translation>
    </message>
</context>
<context>
    <name>Index</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Nền tảng quản lý sinh hóa Helan</translation>
    </message>
    <message>
        <source>病历信息</source>
        <translation>Hồ sơ bệnh án</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>STT</translation>
    </message>
    <message>
        <source>动物种类</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>检测项目</source>
        <translation>Gói xét nghiệm</translation>
    </message>
    <message>
        <source>病畜名</source>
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
        <source>样本编号</source>
        <translation>Số mẫu</translation>
    </message>
    <message>
        <source>检测时间</source>
        <translation>Thời gian xét nghiệm</translation>
    </message>
    <message>
        <source>设备ID</source>
        <translation>Mã thiết bị</translation>
    </message>
    <message>
        <source>打印（F2）</source>
        <translation>In (F2)</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>生成PDF</source>
        <translation>Xuất PDF</translation>
    </message>
    <message>
        <source>生成excel</source>
        <translation>Xuất Excel</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>删除报告</source>
        <translation>Xóa báo cáo</translation>
    </message>
    <message>
        <source>合并报告</source>
        <translation>Gộp báo cáo</translation>
    </message>
    <message>
        <source>检验结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>项目缩写</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>全称</source>
        <translation>Tên đầy đủ</translation>
    </message>
    <message>
        <source>检测结果</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>参考范围</source>
        <translation>Khoảng tham chiếu</translation>
    </message>
    <message>
        <source>参考单位</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>低于参考值范围</source>
        <translation>Thấp hơn khoảng tham chiếu</translation>
    </message>
    <message>
        <source>高于参考值范围</source>
        <translation>Cao hơn khoảng tham chiếu</translation>
    </message>
    <message>
        <source>新增项目</source>
        <translation>Thêm chỉ số</translation>
    </message>
    <message>
        <source>删除项目(Del)</source>
        <translation>Xóa chỉ số (Del)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>高级查询</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>数据管理</source>
        <translation>Dữ liệu</translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>获取网络数据</source>
        <translation>Lấy dữ liệu đám mây</translation>
    </message>
    <message>
        <source>端口号：</source>
        <translation>Cổng:</translation>
    </message>
    <message>
        <source>串口连接</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>检测时间：</source>
        <translation>Thời gian XN:</translation>
    </message>
    <message>
        <source>yyyy/MM/dd HH:mm:ss</source>
        <translation>yyyy/MM/dd HH:mm:ss</translation>
    </message>
    <message>
        <source>送检日期：</source>
        <translation>Ngày gửi mẫu:</translation>
    </message>
    <message>
        <source>                                               请选中病例信息后再编辑检验信息并保存。表格中的数据需要Ctrl+鼠标左键选中多条。</source>
        <translation>Chọn hồ sơ trước khi sửa và lưu dữ liệu xét nghiệm. Giữ Ctrl và nhấp chuột để chọn nhiều dòng.</translation>
    </message>
    <message>
        <source>病畜名：</source>
        <translation>Tên thú cưng:</translation>
    </message>
    <message>
        <source>宠物ID：</source>
        <translation>Mã thú cưng:</translation>
    </message>
    <message>
        <source>动物年龄：</source>
        <translation>Tuổi:</translation>
    </message>
    <message>
        <source>年</source>
        <translation>năm</translation>
    </message>
    <message>
        <source>月</source>
        <translation>tháng</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Loài:</translation>
    </message>
    <message>
        <source>动物畜别：</source>
        <translation>Giới tính:</translation>
    </message>
    <message>
        <source>雄性</source>
        <translation>Đực</translation>
    </message>
    <message>
        <source>雌性</source>
        <translation>Cái</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Đã triệt sản</translation>
    </message>
    <message>
        <source>临床诊断：</source>
        <translation>Chẩn đoán:</translation>
    </message>
    <message>
        <source>样本类型：</source>
        <translation>Loại mẫu:</translation>
    </message>
    <message>
        <source>样本编号：</source>
        <translation>Số mẫu:</translation>
    </message>
    <message>
        <source>送检者：</source>
        <translation>Người gửi mẫu:</translation>
    </message>
    <message>
        <source>检验者：</source>
        <translation>Người xét nghiệm:</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Chủ nuôi:</translation>
    </message>
    <message>
        <source>诊断备注：</source>
        <translation>Ghi chú:</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Sao lưu dữ liệu</translation>
    </message>
    <message>
        <source>数据恢复</source>
        <translation>Khôi phục dữ liệu</translation>
    </message>
    <message>
        <source>报告回收站</source>
        <translation>Thùng rác</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>动物年龄请填写整数年和月。</source>
        <translation>Vui lòng nhập tuổi bằng số năm và tháng nguyên.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Lưu thất bại</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Xóa các báo cáo đã chọn?</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Xóa thất bại</translation>
    </message>
    <message>
        <source>所选报告已不在列表中，未删除任何报告。</source>
        <translation>Các báo cáo đã chọn không còn trong danh sách; không có báo cáo nào bị xóa.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>若更改动物种类，检测结果显示仍为原动物种类的参考范围区间，请确认是否更改？</source>
        <translation>Kết quả vẫn hiển thị khoảng tham chiếu của loài ban đầu. Xác nhận đổi loài?</translation>
    </message>
    <message>
        <source>若更改动物畜别，检测结果显示仍为原动物畜别的参考范围区间，请确认是否更改？</source>
        <translation>Kết quả vẫn hiển thị khoảng tham chiếu của giới tính ban đầu. Xác nhận đổi giới tính?</translation>
    </message>
    <message>
        <source>%1 的检测结果不是数字，未保存。</source>
        <translation>Kết quả của %1 không phải là số. Chưa lưu.</translation>
    </message>
    <message>
        <source>%1 的参考范围应写作“下限-上限”，未保存。</source>
        <translation>Khoảng tham chiếu của %1 phải viết dạng &quot;thấp-cao&quot;. Chưa lưu.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>当前获取数据模式为 网络模式...</source>
        <translation>Chế độ dữ liệu hiện tại: mạng...</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>请先在账号管理页面录入账号信息！</source>
        <translation>Vui lòng nhập tài khoản thiết bị trước trong Cài đặt &gt; Tài khoản thiết bị!</translation>
    </message>
    <message>
        <source>数据获取失败</source>
        <translation>Lấy dữ liệu thất bại</translation>
    </message>
    <message>
        <source>设备：%1，账号或密码已更改，请重新录入正确的设备账号信息！</source>
        <translation>Thiết bị %1: tài khoản hoặc mật khẩu đã thay đổi. Vui lòng nhập lại đúng tài khoản thiết bị!</translation>
    </message>
    <message>
        <source>获取失败</source>
        <translation>Lấy dữ liệu thất bại</translation>
    </message>
    <message>
        <source>未连接到网络，请检查网络状态!</source>
        <translation>Chưa kết nối mạng, vui lòng kiểm tra trạng thái mạng!</translation>
    </message>
    <message>
        <source>数据已获取完毕！</source>
        <translation>Đã lấy xong toàn bộ dữ liệu!</translation>
    </message>
    <message>
        <source>暂无数据！</source>
        <translation>Không có dữ liệu mới!</translation>
    </message>
    <message>
        <source>本地检测数据已清除，请重新获取！</source>
        <translation>Đã xóa dữ liệu cục bộ. Vui lòng lấy lại dữ liệu!</translation>
    </message>
    <message>
        <source>请先选择需要打印的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần in trước!</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>In</translation>
    </message>
    <message>
        <source>确认打印吗？</source>
        <translation>In báo cáo này?</translation>
    </message>
    <message>
        <source>已打印！</source>
        <translation>Đã gửi lệnh in!</translation>
    </message>
    <message>
        <source>请先选择需要打印预览的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần xem trước!</translation>
    </message>
    <message>
        <source>请先选择需要生成PDF的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần xuất PDF trước!</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>Text Files (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>请先选择需要生成excel的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần xuất Excel trước!</translation>
    </message>
    <message>
        <source>请先选择需要合并的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần gộp trước!</translation>
    </message>
    <message>
        <source>请选择相同动物种类的数据！</source>
        <translation>Vui lòng chọn dữ liệu cùng loài!</translation>
    </message>
    <message>
        <source>请选择相同畜别的数据！</source>
        <translation>Vui lòng chọn dữ liệu cùng giới tính!</translation>
    </message>
    <message>
        <source>当前获取数据模式为 串口模式...</source>
        <translation>Chế độ dữ liệu hiện tại: cổng nối tiếp...</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>重新连接</source>
        <translation>Kết nối lại</translation>
    </message>
    <message>
        <source>没有可用串口，请重新尝试扫描串口！</source>
        <translation>Không có cổng nối tiếp khả dụng. Vui lòng quét lại cổng nối tiếp!</translation>
    </message>
    <message>
        <source>串口已断开连接,请重新连接！</source>
        <translation>Cổng nối tiếp đã ngắt kết nối. Vui lòng kết nối lại!</translation>
    </message>
    <message>
        <source>数据保存失败，下载已停止！</source>
        <translation>Không lưu được dữ liệu. Đã dừng tải xuống!</translation>
    </message>
    <message>
        <source>备份成功</source>
        <translation>Sao lưu thành công</translation>
    </message>
    <message>
        <source>备份失败</source>
        <translation>Sao lưu thất bại</translation>
    </message>
    <message>
        <source>恢复成功</source>
        <translation>Khôi phục dữ liệu thành công</translation>
    </message>
    <message>
        <source>恢复失败</source>
        <translation>Khôi phục thất bại</translation>
    </message>
    <message>
        <source>本地数据保存失败，请重试。</source>
        <translation>Không thể lưu dữ liệu cục bộ, vui lòng thử lại.</translation>
    </message>
    <message>
        <source>请先选择需要保存的数据！</source>
        <translation>Vui lòng chọn dữ liệu cần lưu trước!</translation>
    </message>
    <message>
        <source>数据库正被其他程序占用，请稍后再试。</source>
        <translation>Cơ sở dữ liệu đang được chương trình khác sử dụng. Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>检测结果无法读取，未作修改。</source>
        <translation>Không thể đọc kết quả xét nghiệm; không có gì được thay đổi.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接。</source>
        <translation>Cổng nối tiếp đã bị ngắt. Vui lòng kiểm tra kết nối.</translation>
    </message>
    <message>
        <source>第%1条记录无法读取，已跳过。</source>
        <translation>Không đọc được bản ghi %1; đã bỏ qua.</translation>
    </message>
    <message>
        <source>以下记录无法读取，已跳过：%1</source>
        <translation>Không thể đọc các bản ghi sau, đã bỏ qua: %1</translation>
    </message>
    <message>
        <source>文件保存</source>
        <translation>Lưu tệp</translation>
    </message>
    <message>
        <source>文件打开</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>%1 的参考范围下限大于上限，未保存。</source>
        <translation>Giới hạn dưới của khoảng tham chiếu của %1 lớn hơn giới hạn trên. Chưa lưu.</translation>
    </message>
    <message>
        <source>检测结果无法读取。</source>
        <translation>Không thể đọc kết quả xét nghiệm.</translation>
    </message>
    <message>
        <source>%1 的检测结果已被其他程序更改，未保存。</source>
        <translation>Kết quả của %1 đã bị chương trình khác thay đổi. Chưa lưu.</translation>
    </message>
    <message>
        <source>以下报告已不在列表中，未合并（病畜名 / 样本编号 / 检测时间）：
%1</source>
        <translation>Các báo cáo sau không còn trong danh sách, chưa được gộp (Tên thú cưng / Số mẫu / Thời gian xét nghiệm):
%1</translation>
    </message>
    <message>
        <source>%1已被其他程序更改，未保存。</source>
        <translation>Trường “%1” đã bị chương trình khác thay đổi. Chưa lưu.</translation>
    </message>
    <message>
        <source>%1 的检测结果超出可保存的数值范围，未保存。</source>
        <translation>Kết quả của %1 vượt quá phạm vi số có thể lưu. Chưa lưu.</translation>
    </message>
    <message>
        <source>%1 的参考范围超出可保存的数值范围，未保存。</source>
        <translation>Giới hạn của khoảng tham chiếu của %1 vượt quá phạm vi số có thể lưu. Chưa lưu.</translation>
    </message>
    <message>
        <source>所选文件不是本程序的备份文件，或已损坏。</source>
        <translation>Tệp đã chọn không phải là tệp sao lưu của phần mềm này hoặc đã bị hỏng.</translation>
    </message>
    <message>
        <source>磁盘空间不足，请清理磁盘后重试。</source>
        <translation>Không đủ dung lượng đĩa. Hãy giải phóng dung lượng rồi thử lại.</translation>
    </message>
    <message>
        <source>该报告已被删除或移入回收站，未保存。</source>
        <translation>Báo cáo này đã bị xóa hoặc chuyển vào thùng rác. Chưa lưu.</translation>
    </message>
    <message>
        <source>动物年龄超出可保存的范围，未保存。</source>
        <translation>Tuổi vượt quá phạm vi có thể lưu. Chưa lưu.</translation>
    </message>
</context>
<context>
    <name>Inspect</name>
    <message>
        <source>诊断备注</source>
        <translation>Ghi chú chẩn đoán</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>检验者</source>
        <translation>Người xét nghiệm</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>当前语言:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>请选择语言</source>
        <translation>Chọn ngôn ngữ</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>设备序列号：</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>登录口令：</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>网络连接</source>
        <translation>Kết nối</translation>
    </message>
    <message>
        <source>请先登录！</source>
        <translation>Vui lòng đăng nhập</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>请输入账号密码！</source>
        <translation>Hãy nhập số sê-ri và mật khẩu!</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Không thể lưu</translation>
    </message>
    <message>
        <source>账号或密码错误！</source>
        <translation>Sai số sê-ri hoặc mật khẩu!</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>Patientfind</name>
    <message>
        <source>Dialog</source>
        <translation>Hộp thoại</translation>
    </message>
    <message>
        <source>检测日期：</source>
        <translation>Ngày xét nghiệm:</translation>
    </message>
    <message>
        <source>至</source>
        <translation>đến</translation>
    </message>
    <message>
        <source>主人姓名：</source>
        <translation>Chủ nuôi:</translation>
    </message>
    <message>
        <source>宠物昵称：</source>
        <translation>Tên thú cưng:</translation>
    </message>
    <message>
        <source>动物种类：</source>
        <translation>Loài:</translation>
    </message>
    <message>
        <source>病历号：</source>
        <translation>Mã thú cưng:</translation>
    </message>
    <message>
        <source>项目名称：</source>
        <translation>Chỉ số:</translation>
    </message>
    <message>
        <source>设备ID：</source>
        <translation>Mã thiết bị:</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>条件查询</source>
        <translation>Tìm kiếm hồ sơ</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>结果提示选择</source>
        <translation>Hiển thị kết quả</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Biểu đồ</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Mũi tên</translation>
    </message>
    <message>
        <source>报表选择</source>
        <translation>Định dạng báo cáo</translation>
    </message>
    <message>
        <source>A5横向打印</source>
        <translation>A5 ngang</translation>
    </message>
    <message>
        <source>A4打印</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A4临床意义打印</source>
        <translation>A4 kèm ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Mục tùy chọn</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>不显示</source>
        <translation>Không hiện</translation>
    </message>
    <message>
        <source>异常</source>
        <translation>Bất thường</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Tải logo lên</translation>
    </message>
    <message>
        <source>自动缩放字体</source>
        <translation>Tự thu nhỏ cỡ chữ</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Cài đặt in</translation>
    </message>
    <message>
        <source>(A4)</source>
        <translation> (A4)</translation>
    </message>
    <message>
        <source>注:取消勾选可以隐藏其临床意义</source>
        <translation>Lưu ý: bỏ chọn để ẩn ý nghĩa lâm sàng của mục</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Mở tệp</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>所选文件不是可以显示的图片，logo 未更换。</source>
        <translation>Tệp đã chọn không phải là ảnh hiển thị được; logo không được thay đổi.</translation>
    </message>
</context>
<context>
    <name>Referencevalue</name>
    <message>
        <source>新增项目</source>
        <translation>Chỉ số xét nghiệm</translation>
    </message>
    <message>
        <source>项目名称</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>中文名称</source>
        <translation>Tên tiếng Trung</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
    <message>
        <source>已存在项目：%1,不可重复添加</source>
        <translation>Chỉ số %1 đã tồn tại, không thể thêm lại.</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Cảnh báo</translation>
    </message>
</context>
<context>
    <name>Reviewer</name>
    <message>
        <source>审核者</source>
        <translation>Người duyệt</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>Sampletype</name>
    <message>
        <source>样本类型</source>
        <translation>Loại mẫu</translation>
    </message>
    <message>
        <source>标本类型</source>
        <translation>Loại mẫu</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>Sendinspector</name>
    <message>
        <source>送检者</source>
        <translation>Người gửi mẫu</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Họ tên</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>系统设置</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Cài đặt chung</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Thông tin phần mềm</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Cài đặt in</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Tài khoản thiết bị</translation>
    </message>
    <message>
        <source>医院名称</source>
        <translation>Thông tin phòng khám</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Vùng đám mây</translation>
    </message>
    <message>
        <source>临床意义</source>
        <translation>Ý nghĩa lâm sàng</translation>
    </message>
    <message>
        <source>报告单设置</source>
        <translation>Phiếu kết quả</translation>
    </message>
    <message>
        <source>样本类型</source>
        <translation>Loại mẫu</translation>
    </message>
    <message>
        <source>送检者</source>
        <translation>Người gửi mẫu</translation>
    </message>
    <message>
        <source>检验者</source>
        <translation>Người xét nghiệm</translation>
    </message>
    <message>
        <source>临床诊断</source>
        <translation>Chẩn đoán lâm sàng</translation>
    </message>
    <message>
        <source>诊断备注</source>
        <translation>Ghi chú chẩn đoán</translation>
    </message>
    <message>
        <source>审核者</source>
        <translation>Người duyệt</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>一键修复</source>
        <translation>Xóa dữ liệu cục bộ</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>将删除本地保存的全部检测数据，删除后需重新获取。是否继续？</source>
        <translation>Toàn bộ kết quả lưu trên máy này sẽ bị xóa và phải lấy lại dữ liệu. Tiếp tục?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>本地检测数据清除失败！</source>
        <translation>Không xóa được dữ liệu xét nghiệm cục bộ.</translation>
    </message>
</context>
<context>
    <name>SiUnit</name>
    <message>
        <source>国际单位</source>
        <translation>Đơn vị SI</translation>
    </message>
    <message>
        <source>英制单位</source>
        <translation>Đơn vị quy ước</translation>
    </message>
    <message>
        <source>其它单位</source>
        <translation>Đơn vị khác</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>单位设置</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>请选择一种单位。</source>
        <translation>Vui lòng chọn một hệ đơn vị.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>保存失败，无法写入设置文件。</source>
        <translation>Lưu thất bại: không ghi được tệp cài đặt.</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>已保存</source>
        <translation>Đã lưu</translation>
    </message>
</context>
<context>
    <name>Species</name>
    <message>
        <source>动物种类</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>种类</source>
        <translation>Loài</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>放弃修改</source>
        <translation>Hủy sửa</translation>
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
    <message>
        <source>年</source>
        <translation> năm </translation>
    </message>
    <message>
        <source>月</source>
        <translation> tháng</translation>
    </message>
    <message numerus="yes">
        <source>%n年</source>
        <translation>
            <numerusform>%n năm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n月</source>
        <translation>
            <numerusform> %n tháng</numerusform>
        </translation>
    </message>
    <message>
        <source>黄疸</source>
        <translation>Huyết thanh vàng (hoàng đản)</translation>
    </message>
    <message>
        <source>溶血</source>
        <translation>Tan máu</translation>
    </message>
    <message>
        <source>脂血</source>
        <translation>Huyết thanh đục mỡ</translation>
    </message>
    <message>
        <source>生化检验报告单</source>
        <translation>Phiếu kết quả xét nghiệm sinh hóa</translation>
    </message>
    <message>
        <source>注：由于具体病例的疾病诊断具有复杂性、个体性等特点，本报告解读仅供参考，不作为具体疾病诊断的片面依据！</source>
        <translation>Lưu ý: chẩn đoán bệnh của từng ca phức tạp và mang tính cá thể, phần diễn giải này chỉ mang tính tham khảo, không phải là căn cứ duy nhất để chẩn đoán bệnh!</translation>
    </message>
    <message>
        <source>本次检验仅对该样本负责!</source>
        <translation>Kết quả chỉ có giá trị với mẫu này!</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>低</source>
        <comment>result bar heading</comment>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>高</source>
        <comment>result bar heading</comment>
        <translation>Cao</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>禾岚生化管理平台</source>
        <translation>Nền tảng quản lý sinh hóa Helan</translation>
    </message>
    <message>
        <source>检测更新</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>软件信息</source>
        <translation>Thông tin phần mềm</translation>
    </message>
    <message>
        <source>版本：%1</source>
        <translation>Phiên bản: %1</translation>
    </message>
    <message>
        <source>检查失败</source>
        <translation>Kiểm tra thất bại</translation>
    </message>
    <message>
        <source>未连接到网络,请检查网络状态</source>
        <translation>Không có kết nối mạng, vui lòng kiểm tra trạng thái mạng</translation>
    </message>
    <message>
        <source>JSON格式错误!</source>
        <translation>Lỗi định dạng JSON!</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>当前已经是最新版本!</source>
        <translation>Bạn đang dùng phiên bản mới nhất!</translation>
    </message>
    <message>
        <source>检测到新版本!
版本号：</source>
        <translation>Đã có phiên bản mới!
Phiên bản: </translation>
    </message>
    <message>
        <source>更新时间：</source>
        <translation>Ngày phát hành: </translation>
    </message>
    <message>
        <source>更新说明：</source>
        <translation>Ghi chú phát hành: </translation>
    </message>
    <message>
        <source>去下载</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>不更新</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>更新服务器未及时应答,请检查网络状态</source>
        <translation>Máy chủ cập nhật không phản hồi kịp thời, vui lòng kiểm tra trạng thái mạng</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>设备序列号</source>
        <translation>Số sê-ri</translation>
    </message>
    <message>
        <source>登录口令</source>
        <translation>Mật khẩu</translation>
    </message>
    <message>
        <source>请输入设备号:</source>
        <translation>Số sê-ri:</translation>
    </message>
    <message>
        <source>请输入密码:</source>
        <translation>Mật khẩu:</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>账号管理</source>
        <translation>Tài khoản thiết bị</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>输入的设备号或密码不能为空！</source>
        <translation>Hãy nhập số sê-ri và mật khẩu!</translation>
    </message>
    <message>
        <source>设备已存在，请勿重复添加！</source>
        <translation>Thiết bị này đã được thêm.</translation>
    </message>
    <message>
        <source>确认添加该设备？</source>
        <translation>Thêm thiết bị này?</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>设备添加成功！</source>
        <translation>Đã thêm thiết bị.</translation>
    </message>
    <message>
        <source>设备添加失败！</source>
        <translation>Không thể thêm thiết bị.</translation>
    </message>
    <message>
        <source>用户名或密码错误！</source>
        <translation>Sai số sê-ri hoặc mật khẩu!</translation>
    </message>
    <message>
        <source>请先选中要删除的设备号！</source>
        <translation>Hãy chọn thiết bị cần xóa trước!</translation>
    </message>
    <message>
        <source>确认删除吗？</source>
        <translation>Xóa?</translation>
    </message>
    <message>
        <source>成功删除该设备！</source>
        <translation>Đã xóa thiết bị.</translation>
    </message>
    <message>
        <source>设备删除失败！</source>
        <translation>Không thể xóa thiết bị.</translation>
    </message>
    <message>
        <source>保留已添加的设备</source>
        <translation>Giữ các thiết bị đã thêm</translation>
    </message>
    <message>
        <source>添加后将删除其他已添加的设备账号，是否继续？</source>
        <translation>Sau khi thêm, các tài khoản thiết bị đã thêm khác sẽ bị xóa. Tiếp tục?</translation>
    </message>
</context>
<context>
    <name>dbresource</name>
    <message>
        <source>当前节点:</source>
        <translation>Khu vực:</translation>
    </message>
    <message>
        <source>中国</source>
        <translation>Trung Quốc</translation>
    </message>
    <message>
        <source>海外</source>
        <translation>Quốc tế</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>数据库节点</source>
        <translation>Vùng đám mây</translation>
    </message>
</context>
<context>
    <name>dlgEditText</name>
    <message>
        <source>确定</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>dlgLoading</name>
    <message>
        <source>Form</source>
        <translation>Biểu mẫu</translation>
    </message>
</context>
</TS>
