<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmLinkageRows</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>显示信息</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>手机上报</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>云台联动</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>巡迹</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be more than the 10!</source>
        <translation>报警输出延时不能小于 10！</translation>
    </message>
    <message>
        <source>The time of alarmout delay must be less than the 3000!</source>
        <translation>报警输出延时不能大于 3000！</translation>
    </message>
    <message>
        <source>The time of record delay must be more than the 10!</source>
        <translation>录像延时不能小于 10！</translation>
    </message>
    <message>
        <source>The time of record delay must be less than the 300!</source>
        <translation>录像延时不能大于 300！</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>布防时间段</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>较低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>较高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
</context>
<context>
    <name>Bindings</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>智能分析</translation>
    </message>
</context>
<context>
    <name>CAccountDialog</name>
    <message>
        <source>%1: %2</source>
        <comment>the entry whose change was refused, and why</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Password must be minimum 8 digit and maximum 16 digit with the combination of character, number and special character</source>
        <translation>密码须为 8 到 16 位，且由字母、数字和特殊字符组合而成</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>请输入分组名称！</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最多可输入的字符数为</translation>
    </message>
    <message>
        <source>Group name can't contains American single quotes!</source>
        <translation>分组名称不能包含英文单引号！</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>添加成功！</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>分组名称已存在！</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Add View</source>
        <translation>添加视图</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>请输入视图名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>请输入视图名称！</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最多可输入的字符数为</translation>
    </message>
    <message>
        <source>View name can't contains American single quotes!</source>
        <translation>视图名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CAlarmChnlDefinedUint</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigNewPlanWidget</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>报警源</translation>
    </message>
    <message>
        <source>Linkage</source>
        <translation>联动</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Describe</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigPanel</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>cAlarmConfigPanel</source>
        <translation>布防/撤防</translation>
    </message>
    <message>
        <source>Arm or Disarm</source>
        <translation>布防/撤防</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>全局配置</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedChannelUnit</name>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>RadioButton</source>
        <translation>单选按钮</translation>
    </message>
    <message>
        <source>CAlarmDefinedChannelUnit</source>
        <translation>通道布防</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Arm Settings</source>
        <translation>布防设置</translation>
    </message>
</context>
<context>
    <name>CAlarmDefinedUnit</name>
    <message>
        <source>Disarm</source>
        <translation>撤防</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>布防</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>报警发生时开始录像</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>预录：</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>设置保存失败。</translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Untreated</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>日志条数</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>input %1</source>
        <comment>the number of an alarm input</comment>
        <translation>报警输入 %1</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>手机短信</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>常闭</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>布防时间段</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC 报警</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkDelegate</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkPanel</name>
    <message>
        <source>CAlarmLinkPanel</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Link Config</source>
        <translation>联动配置</translation>
    </message>
    <message>
        <source>Link List</source>
        <translation>联动列表</translation>
    </message>
    <message>
        <source>Link Device</source>
        <translation>联动设备</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Preset Point</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>CAlarmLinkWidget</source>
        <translation>报警联动</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>声音路径</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>自动弹出视频</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>忽略时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>报警端口</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>视频通道</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>声音文件</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>报警模式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>CAlarmPeriod</source>
        <translation>时间段设置</translation>
    </message>
    <message>
        <source>begin time bigger than the end time</source>
        <translation>开始时间晚于结束时间</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Camera Masking:</source>
        <translation>视频遮挡：</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>视频遮挡声音文件</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>移动侦测：</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>移动侦测声音文件</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>视频丢失：</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>视频丢失声音文件</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>硬盘满：</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>硬盘满声音文件</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>硬盘错误：</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>硬盘错误声音文件</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部报警：</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>外部报警声音文件</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>联动视频码流：</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>打开视频</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>区域选择设置</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>path name can't contains American single quotes!</source>
        <translation>路径名称不能包含英文单引号！</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>请选择文件路径</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>备份数据路径：</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>恢复数据路径：</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264 录像文件：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI 文件保存路径：</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264 转 AVI</translation>
    </message>
    <message>
        <source>Database Backup</source>
        <translation>数据库备份</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>录像备份</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>浏览文件夹</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>查找文件</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264 录像文件</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>数据备份成功</translation>
    </message>
    <message>
        <source>Backup data failed</source>
        <translation>数据备份失败</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>恢复数据需要重启程序，是否立即重启？</translation>
    </message>
    <message>
        <source>The recovery program could not be started</source>
        <translation>无法启动恢复程序</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>请选择 H264 格式的录像文件</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>目录不存在</translation>
    </message>
    <message>
        <source>Convert failed</source>
        <translation>转换失败</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>开始升级</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>注意：升级过程中请勿修改、删除或重启设备！</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>全选 IPC</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>全选 DVR</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>全选 NVR</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>（默认选择在线设备）</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>升级文件路径过长！</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>请选择一个升级文件</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>请选择一个设备</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>CBottomWidget</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>2014/12/20  12:00:00</source>
        <translation>2014/12/20  12:00:00</translation>
    </message>
</context>
<context>
    <name>CBoxDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CCameraParamConfig</name>
    <message>
        <source>ORIG</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>P360_SEPE</source>
        <translation>P360_SEPE</translation>
    </message>
    <message>
        <source>RRRR_R</source>
        <translation>RRRR_R</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>曝光模式</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>日夜模式</translation>
    </message>
    <message>
        <source>DNAutoOper</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Multicolor</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>室内</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>室外</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>图像风格</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>风格 1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>风格 2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>风格 3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>慢快门</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>白天降噪等级</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>夜晚降噪等级</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>自动增益</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>宽动态</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>曝光参考值</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>日夜转换阈值</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>曝光灵敏度</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>红外滤光片切换</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>同步切换</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>自动切换</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>透雾</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>鱼眼场景</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>鱼眼应用</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>防闪烁</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>自动光圈</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>红外交换</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>（默认 50）</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>曝光时间须大于 0.1 毫秒且小于 80 毫秒</translation>
    </message>
    <message>
        <source>HandOper</source>
        <translation>手动</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Daily maintenance</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>保存路径：</translation>
    </message>
    <message>
        <source>Capture Infomation</source>
        <translation>抓图信息</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>虚拟通道</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>网络通道</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>最大回放路数</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>默认回放路数</translation>
    </message>
</context>
<context>
    <name>CChannelNameSet</name>
    <message>
        <source>ChannelName Setting</source>
        <translation>通道名称设置</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The channel name is too long!</source>
        <translation>通道名称过长！</translation>
    </message>
</context>
<context>
    <name>CColorControl</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>SetDefault</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>%1, %2</source>
        <comment>a device or channel, and an entry of its settings</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <comment>the device or channel and the entries named, and how many others</comment>
        <translation>%1及其他 %2 项</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what the refused save was for, and its notice</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 Get Config %2</source>
        <translation>%1 获取配置失败：%2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a page's name and the success of its save</comment>
        <translation>%1 保存%2</translation>
    </message>
    <message>
        <source>%1 Save Config %2</source>
        <translation>%1 保存配置失败：%2</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save the changes of %1 first?</source>
        <translation>是否先保存对%1的修改？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCronvidDeviceSetItem</name>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CCronvidDeviceSetWidget</name>
    <message>
        <source>Device is  not login,.And can not add.</source>
        <translation>设备未登录，无法添加。</translation>
    </message>
    <message>
        <source>Max record plan channel number.</source>
        <translation>录像计划通道数已达上限。</translation>
    </message>
    <message>
        <source>This device's id has added.</source>
        <translation>该设备 ID 已添加。</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>是否添加该设备的全部通道？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Device is not existing.</source>
        <translation>设备不存在。</translation>
    </message>
</context>
<context>
    <name>CCronvidDiskSetWidget</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>硬盘预留空间：</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时长：</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>报警录像时长</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>硬盘号</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>总容量(GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>已用容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>剩余容量(GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>剩余百分比(%)</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>打包时长须大于 10 分钟且小于 60 分钟</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>报警录像延时须大于 10 秒且小于 120 秒</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>预留空间超过了每块硬盘的容量！确定保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CCronvidPeriodWidget</name>
    <message>
        <source>Record Plan Time</source>
        <translation>录像计划时间</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Period%1</source>
        <translation>时间段 %1</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>整周</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCronvidTimeSetWidget</name>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Record Channel</source>
        <translation>录像通道</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>周计划</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Edit the periods of %1</source>
        <translation>编辑%1的时间段</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Time config has changed!</source>
        <translation>时间配置已更改！</translation>
    </message>
    <message>
        <source>Whether to save?</source>
        <translation>是否保存？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>恢复默认成功</translation>
    </message>
</context>
<context>
    <name>CCronvidVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>最大支持通道数</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>CCronvidWidget</name>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Start or stop the scheduled recorder</source>
        <translation>启动或停止计划录像程序</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>硬盘设置</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Run status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>is not started</source>
        <translation>未启动</translation>
    </message>
    <message>
        <source>start</source>
        <translation>已启动</translation>
    </message>
    <message>
        <source>logging in</source>
        <translation>正在登录</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>is running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>no power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>is stopping</source>
        <translation>正在停止</translation>
    </message>
    <message>
        <source>has stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Record function</source>
        <translation>录像功能</translation>
    </message>
    <message>
        <source>is starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>is recording</source>
        <translation>正在录像</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>Week</source>
        <translation>按周</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>DST Setting</source>
        <translation>夏令时设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>第二个</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>第三个</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>第四个</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Decoder</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>预案</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>当前预案尚未保存，是否保存？</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>新建预案</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>预案名称：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>SyncWndMode</source>
        <translation>同步窗口模式</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>模拟通道</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>已配置轮巡</translation>
    </message>
    <message>
        <source>The device's id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>设备 ID 不存在！请删除该预案后重新添加设备！</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>获取数字通道配置失败。</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>配置失败！设备可能不支持该画面分割。</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>设置通道失败，请检查通道是否存在。</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>该通道为模拟通道。</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>设置通道失败</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>设备不在线。</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>数字通道无法设置。</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>双击查看消息</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>显示报警提示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>存储配置</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>系统工具</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Whether to restart immediately?</source>
        <translation>是否立即重启？</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>视频侦测</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>硬盘管理</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓图配置</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>%1%2,%3</source>
        <comment>the save, its result and the question</comment>
        <translation>%1%2，%3</translation>
    </message>
</context>
<context>
    <name>CDeviceEditDlg</name>
    <message>
        <source>IP/Domain</source>
        <translation>IP/域名</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有协议</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>编辑设备</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>读取设备信息出错！</translation>
    </message>
    <message>
        <source>Device name can't contains ?\/*"&lt;&gt;|'</source>
        <translation>设备名称不能包含 ?\/*"&lt;&gt;|'</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>设备名称为空！</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>最多可输入的字符数为</translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>序列号格式错误！</translation>
    </message>
    <message>
        <source>Input IP or Domain!</source>
        <translation>请输入 IP 或域名！</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>请输入 IPv6 地址！</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>用户名为空！</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>设备已存在！</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>显示已添加的设备</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPv4 搜索</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPv6 搜索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>The following devices have been found:</source>
        <translation>已搜索到以下设备：</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>为登录设备，自动修改 IP</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>手动添加</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The following devices have been added:</source>
        <translation>已添加以下设备：</translation>
    </message>
    <message>
        <source>Please select one item in the left!</source>
        <translation>请在左侧选择一项！</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>设备已添加到我的云</translation>
    </message>
    <message>
        <source>Please select one item in the right!</source>
        <translation>请在右侧选择一项！</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>确定删除这些设备？</translation>
    </message>
    <message>
        <source>remove device failed, please try again</source>
        <translation>删除设备失败，请重试</translation>
    </message>
    <message>
        <source>Device name can't contains ?\/*"&lt;&gt;|'</source>
        <translation>设备名称不能包含 ?\/*"&lt;&gt;|'</translation>
    </message>
    <message>
        <source>This device isn't support Modify IP!</source>
        <translation>该设备不支持修改 IP！</translation>
    </message>
    <message>
        <source>Manually add device isn't support Modify IP!</source>
        <translation>手动添加的设备不支持修改 IP！</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>同步所有设备的系统时间</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>全部以主码流打开</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>全部以子码流打开</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>关闭全部通道</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>同步系统时间</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>请选择通道！</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>时间同步</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>连接模式</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>配置列表</translation>
    </message>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>channel %1</source>
        <comment>a digital channel of the recorder, by its number</comment>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC 时间</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>时区时间</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>轮巡时间</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>网络配置列表</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>单连接</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>多连接</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>实时优先</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>A digital channel takes at most 32 sources</source>
        <translation>一个数字通道最多可有 32 个源</translation>
    </message>
    <message>
        <source>Every digital channel will take the settings and sources of channel %1. Continue?</source>
        <translation>所有数字通道都将采用通道 %1 的设置和源。是否继续？</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>超过最大连接数</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>禁止本机 IP</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>最大分辨率</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>连接状态</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>Read/Wirte</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>分区成功，需要重启！</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>格式化完成！</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>保存配置失败！</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>抓图盘</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>此操作会将该存储设备设为抓图盘，仅存储抓图，确定执行？</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>总容量</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>录像开始时间</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>录像结束时间</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>R/W Disk</source>
        <translation>读写盘</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>此操作会将该存储设备设为工作盘，可读可写</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>只读盘</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>此操作会将该存储设备设为只读，所有录像都不会被覆盖，确定执行？</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>冗余盘</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>此操作会将该存储设备设为冗余盘，仅存储冗余录像，确定执行？</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click Cancel to Suspend</source>
        <translation>此操作将清除该存储设备中的所有录像。点击“是”继续，点击“否”放弃。</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>确定执行？</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>请选择一个存储设备！</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>只读盘不能分区</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>录像分区</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>抓图分区</translation>
    </message>
    <message>
        <source>Record partition size can not be less than 1G</source>
        <translation>录像分区不能小于 1G</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>抓图分区不能小于 1G</translation>
    </message>
</context>
<context>
    <name>CDisplayCoverSetTool</name>
    <message>
        <source>CDisplayCoverSetTool</source>
        <translation>遮盖区域设置</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Press the key 'ESC' to exit the full screen</source>
        <translation>按 ESC 键退出全屏</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>尚未设置录像硬盘，是否前往设置？</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭全部视频</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>无权限！</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>begin time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>打开文件路径</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>继续下载</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>进入编辑模式</translation>
    </message>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>从 %1 加载图片失败！</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>退出编辑</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>非编辑模式下不能拖放设备</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>通道已放置！</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Maps</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>全部通道</translation>
    </message>
    <message>
        <source>The map file is damaged and has been left as it is.</source>
        <translation>地图文件已损坏，未作改动。</translation>
    </message>
    <message>
        <source>The map file could not be saved.</source>
        <translation>地图文件保存失败。</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>地图名称已存在！</translation>
    </message>
    <message>
        <source>FileName Error or File is Exist!</source>
        <translation>文件名错误或文件已存在！</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
</context>
<context>
    <name>CEditDeviceDlg</name>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>登录方式：</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/域名：</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID：</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>IPv6 地址：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>通道数：</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Add Map</source>
        <translation>添加地图</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation>图片路径为空！</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>图片名称为空！</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>baseline</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>main profile</source>
        <translation>Main Profile</translation>
    </message>
    <message>
        <source>high profile</source>
        <translation>High Profile</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>定码率</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>变码率</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>编码格式</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>码率控制</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>码率(Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I 帧间隔</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>视频/音频</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>编码级别</translation>
    </message>
    <message>
        <source>H264+ Enable</source>
        <translation>启用 H264+</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>最差</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最好</translation>
    </message>
</context>
<context>
    <name>CEncodeOverlayConfig</name>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>通道名称显示</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>时间显示</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>区域遮盖</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>录像状态</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>报警状态</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>防抖</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>CEncodeSnapShotConfig</name>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Snap Interval</source>
        <translation>抓图间隔</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>容量下限</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>屏幕提示</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>写日志</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>手机上报</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>网络断开</translation>
    </message>
</context>
<context>
    <name>CFramelessWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation>隐藏报警提示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>Stream Type:</source>
        <translation>码流类型：</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>重启设备成功</translation>
    </message>
    <message>
        <source>Reboot error</source>
        <translation>重启出错</translation>
    </message>
    <message>
        <source>View Name</source>
        <translation>视图名称</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>抓图失败！</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>参数无效</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>连接服务器出错！</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>分组不存在</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>密码错误</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>设备名称已存在</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>设备 IP 已存在</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>分组已存在</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>用户已锁定</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>在黑名单中</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>打开文件出错</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>部分升级失败</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>硬件不匹配</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>厂商不匹配</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>兼容性不匹配</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>版本无效</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>WiFi 驱动无效</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>重启设备后生效</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>设备回放</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <comment>a result and what follows from it</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>常用功能</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展功能</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>配置管理</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>New Scheme</source>
        <translation>新建预案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Scheme name can't be empty</source>
        <translation>预案名称不能为空</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>预案名称已存在</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>升级失败</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>升级成功</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>正在升级</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>开始预览</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>开始回放</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>停止回放</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>下载录像</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>关闭声音</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>调节视频颜色</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>删除视图</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>调用视图</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>保存轮巡节点</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>删除轮巡节点</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>调用轮巡</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>操作日志</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>BeginTime:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>Begin Time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>没有设备！</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>没有日志</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>系统管理</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>报警事件</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>录像操作</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>时间已更改</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>恢复时间</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>设置时间</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT 服务器</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>保存系统状态</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>设置硬盘</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>清除硬盘</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>硬盘更换</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>文件访问错误</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>文件搜索</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>文件访问</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>关闭录像</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>事件开始</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>事件结束</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>事件延时</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>本地报警</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>手动报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>存储设备故障</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>服务器错误</translation>
    </message>
    <message>
        <source>NetCommon</source>
        <translation>网络通用配置</translation>
    </message>
    <message>
        <source>NetDNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>MotionDetect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>界面</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>视频控件</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD 信息</translation>
    </message>
    <message>
        <source>NetDHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>EncodeStaticParam</source>
        <translation>编码级别</translation>
    </message>
    <message>
        <source>EncodeStaticParamV2</source>
        <translation>编码级别 V2</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>NetDDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>NetEmail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>NetNTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NetPPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Nat</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>清除硬盘</translation>
    </message>
    <message>
        <source>StorageNotExist</source>
        <translation>存储设备不存在</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>IP 冲突</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>RemoteDeviceV3</source>
        <translation>远程设备</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Net3G</source>
        <translation>3G 网络</translation>
    </message>
    <message>
        <source>AlarmServer</source>
        <translation>报警服务器</translation>
    </message>
    <message>
        <source>DecodeParam</source>
        <translation>解码参数</translation>
    </message>
    <message>
        <source>Correspondent</source>
        <translation>对接</translation>
    </message>
    <message>
        <source>NetAlarm</source>
        <translation>网络报警</translation>
    </message>
    <message>
        <source>PTZAlarmProtocol</source>
        <translation>云台报警协议</translation>
    </message>
    <message>
        <source>AccountManual</source>
        <translation>账户管理</translation>
    </message>
    <message>
        <source>ExUserMap</source>
        <translation>用户映射</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>开机向导</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>VideoOut</source>
        <translation>视频输出</translation>
    </message>
    <message>
        <source>CarPlate</source>
        <translation>车牌</translation>
    </message>
    <message>
        <source>ParameterEx</source>
        <translation>扩展参数</translation>
    </message>
    <message>
        <source>NetAbort</source>
        <translation>网络断开</translation>
    </message>
    <message>
        <source>ParamEx</source>
        <translation>扩展参数</translation>
    </message>
    <message>
        <source>FtpAutoUpload</source>
        <translation>FTP 自动上传</translation>
    </message>
    <message>
        <source>TranCommData</source>
        <translation>透明串口</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>客户端</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>账户类型：</translation>
    </message>
    <message>
        <source>Don't have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>登录失败：用户名为空！</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>程序有新版本发布，点击下载</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>更换皮肤</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
</context>
<context>
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CMessageBox</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Plan Name</source>
        <translation>预案名称</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>预案描述</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>智能分析</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>Happen </source>
        <translation>发生</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/端口</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>升级进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Not Connnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有协议</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>修改设备 IP</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>自动获取地址</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>局域网内没有可用的信息</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>设置子网掩码失败</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>设置网关失败</translation>
    </message>
    <message>
        <source>Modify device's IP failed!User name or Password error!</source>
        <translation>修改设备 IP 失败！用户名或密码错误！</translation>
    </message>
    <message>
        <source>Modify device's IP failed!The device isn't existing!</source>
        <translation>修改设备 IP 失败！设备不存在！</translation>
    </message>
    <message>
        <source>Modify device's IP success!</source>
        <translation>修改设备 IP 成功！</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>获取 IP 失败！</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>获取 IP 成功！</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>请手动修改 IP！</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
</context>
<context>
    <name>CMonitorToolBar</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Fish Mode</source>
        <translation>鱼眼模式</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>画面比例</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>视频颜色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>吸顶</translation>
    </message>
</context>
<context>
    <name>CMyCloudWidget</name>
    <message>
        <source>CMyCloudWidget</source>
        <translation>我的云</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>拨号号码</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetARSPConfig</name>
    <message>
        <source>Server address error</source>
        <translation>服务器地址错误</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新周期</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS 类型</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>IPServer</source>
        <translation>IP 服务器</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>Server address error</source>
        <translation>服务器地址错误</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>报警上报</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>日志上报</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>SerialNO</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>域名删除成功(601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>未找到记录(701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>请求过于频繁，已阻止 30 秒(803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>请输入有效的域名 (901)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (902)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持 (902)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Norvane DDNS – Free (903)</source>
        <translation>该设备不能使用 Norvane DDNS – Free (903)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (904)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持 (904)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (905)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持 (905)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (906)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持 (906)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>该域名已被使用，请换一个域名 (907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>域名更新成功 (908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>域名替换成功 (909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>域名创建成功 (910)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (911)</source>
        <translation>域名创建失败，请稍后重试或联系技术支持 (911)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>服务器暂时不可用，请稍后重试或联系技术支持 (912)</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS 状态</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS 类型</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No special characters are allowed)</source>
        <translation>域名无效（域名应为 3 到 16 个字符，且不能包含特殊字符）</translation>
    </message>
    <message>
        <source>Notes:
1. To add the domain name
   - Check Enable
   - Input the domain name and press Apply button at first,then press OK button
2. To remove the domain name 
   - Uncheck the Enable and press Apply button at first,then press OK button
3. Domain name field accepts only alpha numeric characters(a-z,0-9) are valid</source>
        <translation>说明：
1. 添加域名
   - 勾选“启用”
   - 输入域名，先点击“应用”，再点击“确定”
2. 删除域名
   - 取消勾选“启用”，先点击“应用”，再点击“确定”
3. 域名只能由小写字母和数字（a-z、0-9）组成</translation>
    </message>
    <message>
        <source>Custom DDNS</source>
        <translation>自定义 DDNS</translation>
    </message>
</context>
<context>
    <name>CNetDHCPConfig</name>
    <message>
        <source>CNetDHCPConfig</source>
        <translation>DHCP</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>Server Name</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心跳</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP 服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>该服务器需要安全连接</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检测…</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>测试成功！</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>连接服务器失败！</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>最大文件长度</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程目录</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
</context>
<context>
    <name>CNetGodEyeConfig</name>
    <message>
        <source>MainAddress</source>
        <translation>主地址</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>主端口</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>备用地址</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>备用端口</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>地址提示</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>端口提示</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>Black list</source>
        <translation>黑名单</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>白名单</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>限制类型</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to put your computer's IP into blacklist?</source>
        <translation>确定要将本机 IP 加入黑名单吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>该 IP 已在黑名单中！</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>该 IP 已在白名单中！</translation>
    </message>
    <message>
        <source>The list holds at most 64 addresses</source>
        <translation>列表最多可容纳 64 个地址</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>Please input IpAdress</source>
        <translation>请输入 IP 地址</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6 地址无效</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>网关无效</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>设置前缀出错</translation>
    </message>
    <message>
        <source>DNS Tip</source>
        <translation>DNS 提示</translation>
    </message>
    <message>
        <source>PrimaryDNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <source>SecondaryDNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <source>LinkAddress</source>
        <translation>链路本地地址</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6 地址</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>NetISP</source>
        <translation>网络运营商</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>中国电信</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>中国联通</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>中国网通</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>中国移动</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>媒体模式</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>回放模式</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>域 ID</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CNetMultiCast</name>
    <message>
        <source>CNetMultiCast</source>
        <translation>组播</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>Address error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>GMT+00:00</source>
        <translation>GMT+00:00</translation>
    </message>
    <message>
        <source>GMT+01:00</source>
        <translation>GMT+01:00</translation>
    </message>
    <message>
        <source>GMT+02:00</source>
        <translation>GMT+02:00</translation>
    </message>
    <message>
        <source>GMT+03:00</source>
        <translation>GMT+03:00</translation>
    </message>
    <message>
        <source>GMT+03:30</source>
        <translation>GMT+03:30</translation>
    </message>
    <message>
        <source>GMT+04:00</source>
        <translation>GMT+04:00</translation>
    </message>
    <message>
        <source>GMT+04:30</source>
        <translation>GMT+04:30</translation>
    </message>
    <message>
        <source>GMT+05:00</source>
        <translation>GMT+05:00</translation>
    </message>
    <message>
        <source>GMT+05:30</source>
        <translation>GMT+05:30</translation>
    </message>
    <message>
        <source>GMT+05:45</source>
        <translation>GMT+05:45</translation>
    </message>
    <message>
        <source>GMT+06:00</source>
        <translation>GMT+06:00</translation>
    </message>
    <message>
        <source>GMT+06:30</source>
        <translation>GMT+06:30</translation>
    </message>
    <message>
        <source>GMT+07:00</source>
        <translation>GMT+07:00</translation>
    </message>
    <message>
        <source>GMT+08:00</source>
        <translation>GMT+08:00</translation>
    </message>
    <message>
        <source>GMT+09:00</source>
        <translation>GMT+09:00</translation>
    </message>
    <message>
        <source>GMT+09:30</source>
        <translation>GMT+09:30</translation>
    </message>
    <message>
        <source>GMT+10:00</source>
        <translation>GMT+10:00</translation>
    </message>
    <message>
        <source>GMT+11:00</source>
        <translation>GMT+11:00</translation>
    </message>
    <message>
        <source>GMT+12:00</source>
        <translation>GMT+12:00</translation>
    </message>
    <message>
        <source>GMT+13:00</source>
        <translation>GMT+13:00</translation>
    </message>
    <message>
        <source>GMT-01:00</source>
        <translation>GMT-01:00</translation>
    </message>
    <message>
        <source>GMT-02:00</source>
        <translation>GMT-02:00</translation>
    </message>
    <message>
        <source>GMT-03:00</source>
        <translation>GMT-03:00</translation>
    </message>
    <message>
        <source>GMT-03:30</source>
        <translation>GMT-03:30</translation>
    </message>
    <message>
        <source>GMT-04:00</source>
        <translation>GMT-04:00</translation>
    </message>
    <message>
        <source>GMT-05:00</source>
        <translation>GMT-05:00</translation>
    </message>
    <message>
        <source>GMT-06:00</source>
        <translation>GMT-06:00</translation>
    </message>
    <message>
        <source>GMT-07:00</source>
        <translation>GMT-07:00</translation>
    </message>
    <message>
        <source>GMT-08:00</source>
        <translation>GMT-08:00</translation>
    </message>
    <message>
        <source>GMT-09:00</source>
        <translation>GMT-09:00</translation>
    </message>
    <message>
        <source>GMT-10:00</source>
        <translation>GMT-10:00</translation>
    </message>
    <message>
        <source>GMT-11:00</source>
        <translation>GMT-11:00</translation>
    </message>
    <message>
        <source>GMT-12:00</source>
        <translation>GMT-12:00</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>更新周期</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>MaxSub</source>
        <translation>最大子连接数</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>盒子 ID</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码 3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>PhoneNum1</source>
        <translation>电话号码 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>电话号码 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>电话号码 3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>网关域名</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>网关端口</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>彩信中心域名</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>彩信中心端口</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CNetQZCloudConfig</name>
    <message>
        <source>Disabled</source>
        <translation>未启用</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>正在检测 DNS</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Quillet Status:</source>
        <translation>Quillet 状态：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone 客户端</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Android 客户端</translation>
    </message>
    <message>
        <source>Quillet ID</source>
        <translation>Quillet ID</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP 端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>ONVIF 端口</translation>
    </message>
    <message>
        <source>%1 and %2 Conflict</source>
        <translation>%1与 %2冲突</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>服务器编号</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>服务器域名</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>服务器 IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>设备编号</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>注册密码</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>本地 SIP 端口</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>注册有效期</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>心跳周期</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>通道编号</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>报警级别</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>报警编号</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>Enable DHCP</source>
        <translation>启用 DHCP</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>网关地址错误</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS 地址错误</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>ONVIF 端口</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>启用高速下载</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>网络传输策略</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>网卡</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>首选 DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>备用 DNS</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>有线网卡</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP 端口</translation>
    </message>
    <message>
        <source>Port Conflict</source>
        <translation>端口冲突</translation>
    </message>
    <message>
        <source>%1 and %2 Conflict</source>
        <translation>%1与 %2冲突</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>使用前请确认路由器已开启 UPnP。</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP 端口</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP 端口</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>手机端口</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPnP 提示</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>服务器名称</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Address error</source>
        <translation>地址错误</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>VeryLow</source>
        <translation>很弱</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>很好</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极好</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>认证方式</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE 密码</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP 地址错误</translation>
    </message>
    <message>
        <source>Submask error</source>
        <translation>子网掩码错误</translation>
    </message>
    <message>
        <source>Gateway error</source>
        <translation>网关错误</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>设置网关失败！</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>密钥类型</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>默认网关</translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkage</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkageAlarmOutput</name>
    <message>
        <source>Linkage Channel</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Remaining time(s)</source>
        <translation>剩余时间(秒)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CNewPlanLinkageChannel</name>
    <message>
        <source>Linkage Channel</source>
        <translation>联动通道</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Remaining time(s)</source>
        <translation>剩余时间(秒)</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CNewPlanSource</name>
    <message>
        <source>Null</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Cameca Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Vdieo Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>硬盘满</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>硬盘错误</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部报警</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>At</source>
        <translation>于</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>天前</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>本地升级：</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>在线升级：</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>自动重启</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>从不删除</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>自动升级</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>自动删除文件</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>导入导出</translation>
    </message>
    <message>
        <source>Online Failed</source>
        <translation>在线检测失败</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>升级文件</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>升级文件路径过长！</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>请选择升级文件！</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>导出配置成功！</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Cfg (*.cfg)</source>
        <translation>配置文件 (*.cfg)</translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation>导入配置成功！</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>导入配置失败！</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Unsupport character</source>
        <translation>不支持的字符</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>The PTZ of a digital channel is set on its camera.</source>
        <translation>数字通道的云台在其摄像机上设置。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记校验</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格校验</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
</context>
<context>
    <name>CPlayViewWidget</name>
    <message>
        <source>1/8X</source>
        <translation>1/8X</translation>
    </message>
    <message>
        <source>1/4X</source>
        <translation>1/4X</translation>
    </message>
    <message>
        <source>1/2X</source>
        <translation>1/2X</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1X</translation>
    </message>
    <message>
        <source>2X</source>
        <translation>2X</translation>
    </message>
    <message>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <source>8X</source>
        <translation>8X</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>Please select a record file!</source>
        <translation>请选择一个录像文件！</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>不支持该功能</translation>
    </message>
    <message>
        <source>no record file</source>
        <translation>：没有录像文件</translation>
    </message>
    <message>
        <source>channel:</source>
        <translation> 通道</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>确定取消下载？</translation>
    </message>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation>录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>Cannot open the folder %1</source>
        <translation>无法打开文件夹 %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>IO 报警</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>该通道没有录像！</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>有录像正在下载，请稍候</translation>
    </message>
    <message>
        <source>the selected channel is too much, the selected channel cann't more the</source>
        <translation>所选通道过多，所选通道数不能超过</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Sync Play</source>
        <translation>同步回放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢放</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>split1</source>
        <translation>1 画面</translation>
    </message>
    <message>
        <source>split4</source>
        <translation>4 画面</translation>
    </message>
    <message>
        <source>split9</source>
        <translation>9 画面</translation>
    </message>
    <message>
        <source>split16</source>
        <translation>16 画面</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>该窗口正在播放，请先关闭视频</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>录像文件</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>打开文件失败，录像文件路径过长</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>设备 %1 的通道 %2 正在播放，请先关闭该通道</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>巡航设置</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>添加预置点成功</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>删除预置点成功</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>清空预置点成功</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>停留时间必须大于 5 秒</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>ZoomAdd</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>ZoomReduce</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>IrisReduce</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>IrisAdd</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>FocusReduce</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>FocusAdd</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预置点：</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>巡航：</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>View is added success</source>
        <translation>视图添加成功</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>添加视图出错，没有视频</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>添加视图出错，名称已存在</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>读取视图信息出错</translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation>没有轮巡方案</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>无权限！</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>确定重启设备：</translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>Redundancy</source>
        <translation>冗余</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>录像时长</translation>
    </message>
    <message>
        <source>record length can't empty</source>
        <translation>录像时长不能为空</translation>
    </message>
    <message>
        <source>record length can't equal zero</source>
        <translation>录像时长不能为零</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>硬盘 %1 剩余空间不足，剩余空间须大于 5GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>开始时间不早于结束时间，请选择正确的时间！</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>是否删除该录像计划？</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Storage Setting</source>
        <translation>存储设置</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>硬盘预留空间：</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>文件打包时长：</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>存储空间满时</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>启用录像</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>复制计划</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>粘贴计划</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>复制到其他通道</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>时间段：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>系统盘</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>数据文件夹</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remote Channel Config</source>
        <translation>远程通道配置</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>远程通道</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有协议</translation>
    </message>
    <message>
        <source>ONVIF</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>修改设备 IP 成功！</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>修改设备 IP 失败！</translation>
    </message>
    <message>
        <source>Please enter a whole IP address, four numbers from 0 to 255</source>
        <translation>请输入完整的 IP 地址：0 到 255 之间的四个数</translation>
    </message>
    <message>
        <source>Please enter the address of the remote device</source>
        <translation>请输入远程设备的地址</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535</source>
        <translation>端口必须是 1 到 65535 之间的数</translation>
    </message>
    <message>
        <source>The remote channel must be a number of 1 or more</source>
        <translation>远程通道必须是不小于 1 的数</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>%1 must be four numbers from 0 to 255, such as 192.168.1.10</source>
        <translation>%1必须是 0 到 255 之间的四个数，例如 192.168.1.10</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>All Default</source>
        <translation>全部恢复默认</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>网络服务</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>显示配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>请选择要恢复默认的项目！</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>DimenCode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>Pre Snap</source>
        <translation>预抓图</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>张</translation>
    </message>
</context>
<context>
    <name>CSysBaseConfig</name>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>下载路径过长，请重新设置下载路径</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>自动抓图间隔必须大于 30 秒</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>成功！</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>设置保存失败。</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>抓图路径</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>下载路径</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>是否立即重启程序？</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Portugues(Br)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>30days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>60days</source>
        <translation>60 天</translation>
    </message>
    <message>
        <source>90days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <source>30000</source>
        <translation>30000</translation>
    </message>
    <message>
        <source>60000</source>
        <translation>60000</translation>
    </message>
    <message>
        <source>90000</source>
        <translation>90000</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>最流畅</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>较流畅</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>流畅</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>较实时</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>最实时</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>自动抓图</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>记住登录密码</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>开机自动启动程序</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>主子码流自动切换</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>恢复上次预览状态</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>自动同步系统时间</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>显示开机向导</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Log Saved Time</source>
        <translation>日志保存时间</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>报警信息条数</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>流畅度</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其语</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>罗马尼亚语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>爱沙尼亚语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>波斯语</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>巴西葡萄牙语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>印尼语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>保加利亚语</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>日期格式</translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>年月日</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>月日年</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>日月年</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>日期分隔符</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>硬盘满时</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>视频制式</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>待机时间</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>基本配置</translation>
    </message>
</context>
<context>
    <name>CSystemVersion</name>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>云 ID</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>编译时间</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>录像通道数</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>报警输入数</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>报警输出数</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>型号名称</translation>
    </message>
</context>
<context>
    <name>CTalvoMainWidget</name>
    <message>
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>无权限！</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>是否关闭</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>报警信息</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>批量升级</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>录像设置</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>（%1）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Config Tour List</source>
        <translation>轮巡列表配置</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>请先停止轮巡</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Stay</source>
        <translation>停留</translation>
    </message>
    <message>
        <source>S</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Unbinding Channel</source>
        <translation>未绑定通道</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>停留时间：</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>（秒）</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>通道已绑定！</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>最大窗口数为</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>请至少绑定一个摄像机！</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>停留时间不能少于</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>轮巡名称已存在！</translation>
    </message>
    <message>
        <source>name can't contains American single quotes!</source>
        <translation>名称不能包含英文单引号！</translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>User Rights</source>
        <translation>用户权限</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>设备配置</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>客户端日志</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>客户端配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CUserDialog</name>
    <message>
        <source>Sharable</source>
        <translation>可复用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>User name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>用户名不能包含 .[ ] %\，不能以 &amp; 开头，也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>未选择权限</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>用户名不能以 &amp; 开头</translation>
    </message>
    <message>
        <source>User name can not contain &lt;&gt;.[ ] %"\ /|:*'?</source>
        <translation>用户名不能包含 &lt;&gt;.[ ] %"\ /|:*'?</translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>该用户已存在</translation>
    </message>
    <message>
        <source>User edit error!</source>
        <translation>编辑用户出错！</translation>
    </message>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>点击设置用户权限。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>The user could not be added.</source>
        <translation>无法添加该用户。</translation>
    </message>
    <message>
        <source>The user could not be removed.</source>
        <translation>无法删除该用户。</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Group name can not contain .[ ] %\ can not begin with &amp;, also can not be empty</source>
        <translation>组名不能包含 .[ ] %\，不能以 &amp; 开头，也不能为空</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>未选择权限</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>用户密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>密码与确认密码不一致！</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>删除用户</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>The number of users isn't more than 60 !</source>
        <translation>用户数不能超过 60 个！</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>The number of groups isn't more than 50 !</source>
        <translation>组数不能超过 50 个！</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>添加组</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>修改用户</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>修改组</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>删除组</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>请选择一个用户！</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>确定删除该用户？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户管理</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>报警配置</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>报警输入输出</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>串口配置</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>删除日志</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>编码配置</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>常规配置</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>修改语言</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>修改视频制式</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>输出配置</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>云台配置</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>查询日志</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>轮巡配置</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>存储管理</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>对讲</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>视频配置</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IPC 摄像机</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>数字通道管理</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>颜色配置</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>输出调节</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>报警输出配置</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>导入导出</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>组名</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>旧密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>新密码与确认密码不一致！</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>UserName</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>布防时间段</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>布防时间段</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>布防时间段</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ball</source>
        <translation>球面</translation>
    </message>
    <message>
        <source>Ball_Hat</source>
        <translation>帽形球面</translation>
    </message>
    <message>
        <source>Ball_Bowl</source>
        <translation>碗形球面</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>柱面</translation>
    </message>
    <message>
        <source>Cylinders</source>
        <translation>双柱面</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle_2R</source>
        <translation>矩形 2R</translation>
    </message>
    <message>
        <source>Grid_4R</source>
        <translation>4R 网格</translation>
    </message>
    <message>
        <source>Grid_1O_5R</source>
        <translation>1O+5R 网格</translation>
    </message>
    <message>
        <source>Grid_1L_2R</source>
        <translation>1L+2R 网格</translation>
    </message>
    <message>
        <source>Grid_3R</source>
        <translation>3R 网格</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>吸顶</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>壁挂</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>画面分割</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>保存视图</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>轮巡</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Add devices automatically</source>
        <translation>自动添加设备</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>下次不再显示</translation>
    </message>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>请稍候，程序正在自动添加附近的设备</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>请选择添加设备的方式。</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>手动添加设备</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This operation may modify the device's IP address,whether to continue?</source>
        <translation>此操作可能修改设备的 IP 地址，是否继续？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>ConfigCommands</name>
    <message>
        <source>Alarm Input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机参数</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>通道模式</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>通道状态</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云服务</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>自动维护</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>主动注册</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>数字通道</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常处理</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP 过滤</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>录像配置</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>抓图配置</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>channel name is too long</source>
        <translation>通道名称过长</translation>
    </message>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>该时间必须大于 0 秒</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>手机监控</translation>
    </message>
    <message>
        <source>UPnP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WiFi</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <source>Push Message</source>
        <translation>消息推送</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>MMS</source>
        <translation>彩信</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>GodEye</source>
        <translation>GodEye</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>网络键盘</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
</context>
<context>
    <name>ConfigFormPage</name>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>ConfigPages</name>
    <message>
        <source>Motion Detect</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>云服务</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP 过滤</translation>
    </message>
    <message>
        <source>Resume Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>用户管理</translation>
    </message>
</context>
<context>
    <name>ConfigSheet</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EntryChooser</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Keep the changes of %1?</source>
        <translation>保留对%1的修改？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>清除文本</translation>
    </message>
</context>
<context>
    <name>HaldenClient</name>
    <message>
        <source>Talk failed: %1</source>
        <translation>对讲失败：%1</translation>
    </message>
    <message>
        <source>No microphone was found: you can only listen</source>
        <translation>未找到麦克风：只能收听</translation>
    </message>
    <message>
        <source>Log search failed: %1</source>
        <translation>日志查询失败：%1</translation>
    </message>
    <message>
        <source>Playback failed: %1</source>
        <translation>回放失败：%1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is full</source>
        <translation>录像已停止：硬盘已满</translation>
    </message>
    <message>
        <source>Recording stopped: the disk is missing or cannot be written</source>
        <translation>录像已停止：硬盘不存在或无法写入</translation>
    </message>
    <message>
        <source>The recordings index in the data folder cannot be written: recording goes on</source>
        <translation>数据文件夹中的录像索引无法写入：录像继续进行</translation>
    </message>
    <message>
        <source>Recording stopped: the recordings index in the data folder cannot be written</source>
        <translation>录像已停止：数据文件夹中的录像索引无法写入</translation>
    </message>
    <message>
        <source>the disk is full or cannot be written</source>
        <translation>硬盘已满或无法写入</translation>
    </message>
    <message>
        <source>the device does not exist</source>
        <translation>设备不存在</translation>
    </message>
    <message>
        <source>the device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>the device does not answer</source>
        <translation>设备无应答</translation>
    </message>
    <message>
        <source>the device's account lacks the right</source>
        <translation>设备账户没有该权限</translation>
    </message>
    <message>
        <source>the device does not support it</source>
        <translation>设备不支持该功能</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>默认分组</translation>
    </message>
</context>
<context>
    <name>LogTab</name>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>开始时间晚于结束时间</translation>
    </message>
</context>
<context>
    <name>PanelToggle</name>
    <message>
        <source>Toggle</source>
        <translation>展开/收起</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>CloudID</source>
        <translation>云 ID</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR 工具</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>不在编辑状态！</translation>
    </message>
</context>
<context>
    <name>RecordDownloads</name>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>当前通道正在下载，请稍候！</translation>
    </message>
</context>
<context>
    <name>RecordListModel</name>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>录像类型</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>录像时长</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>打开文件位置</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>按时间下载</translation>
    </message>
</context>
<context>
    <name>RecordPlanGrid</name>
    <message>
        <source>General</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>侦测</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>begin time bigger than or equal to the end time</source>
        <translation>开始时间不早于结束时间</translation>
    </message>
</context>
<context>
    <name>RecordSearchPanel</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>开始时间应早于结束时间！</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>按时间模式只能搜索一天的录像！</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>视频颜色</translation>
    </message>
</context>
<context>
    <name>SnapshotReview</name>
    <message>
        <source>load picture failed</source>
        <translation>加载图片失败</translation>
    </message>
</context>
<context>
    <name>WeekScheduleGrid</name>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TimeSection%1</source>
        <translation>时间段 %1</translation>
    </message>
</context>
<context>
    <name>accounts</name>
    <message>
        <source>Add User Success!</source>
        <translation>添加用户成功！</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>添加用户失败！</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>添加组成功！</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>添加组失败！</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>修改用户成功！</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>修改用户失败！</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>修改组成功！</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>修改组失败！</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>修改密码成功！</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>修改密码失败！</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>删除用户成功！</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>删除用户失败！</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>删除组成功！</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>删除组失败！</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>该组中还有用户！</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>该组不存在！</translation>
    </message>
    <message>
        <source>Unknown Error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>该用户已存在！</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>该组已存在！</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>该用户不存在！</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>密码错误！</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>该用户为保留用户！</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记校验</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格校验</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明通道</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>%1 could not be started again. Please start it yourself.</source>
        <translation>%1 无法重新启动，请手动启动。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>