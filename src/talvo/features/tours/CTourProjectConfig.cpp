/*
 * Edits one tour project in a dialog: its name, stay time, split and the channel bound to each
 * pane. initProject() loads a stored project or prepares a new one in m_project. Binding and
 * unbinding change that record and the pane's caption at once, while name, stay time and split
 * stay in the widgets until store() reads them. store() first asks objection(), then hands a copy
 * to CGlobalLogic and emits projectEdited if that succeeds.
 */
#include "CTourProjectConfig.h"

#include "CDeviceTreeWidget.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CStyleManager.h"
#include "CVToolBtnPanel.h"
#include "CVideoWnd.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <algorithm>

namespace {

constexpr int kMostPanes = 16;
constexpr int kNewPaneCount = 4;
constexpr int kNewStayTime = 20;
constexpr int kLongestName = 32;

// In seconds.
int shortestStay(int paneCount)
{
    // The minimum grows with the split: if one pane needs 5 seconds, nine panes need 45.
    return paneCount * CMainIni::_nOneWndTourTime;
}

// Looks at the whole array, not only at the panes the present split shows.
bool isHasSetChannel(const tagHalden_ProjectInfo& project)
{
    return std::any_of(std::begin(project.windows), std::end(project.windows),
                       [](const Halden_WindowBinding& binding) { return binding.used; });
}

// Channel 2 of a device named Gate reads "Gate - 3 - Main Stream"; an IP camera goes without the
// number. If the device can't be looked up, the pane shows the error text instead.
QString caption(const Halden_WindowBinding& binding)
{
    if (!binding.used)
        return CTourProjectConfig::tr("Unbinding Channel");
    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(binding.deviceId, &device) <= 0)
        return CGlobalLogic::parseError(ClientResult::DeviceNotExist);

    QStringList parts{FixedText::read(device.deviceName)};
    if (device.deviceClass != DeviceClass::IpCamera)
        parts << QString::number(binding.channel + 1);
    parts << (binding.streamType == StreamType::Main ? CTourProjectConfig::tr("Main Stream")
                                                     : CTourProjectConfig::tr("Sub Stream"));
    return parts.join(" - ");
}

} // namespace

// The stay time field has 0 as its lower limit, whatever the split; the minimum that depends on
// the split is checked by objection() when saving.
CTourProjectConfig::CTourProjectConfig(QWidget* parent)
    : CBoxDialog("CTourProjectConfig", parent, Draggable)
    , m_nameEdit(form::lineEdit("lineEditName", kLongestName))
    , m_stayTimeEdit(form::numberEdit("lineEditStayTime", 0, 10 * shortestStay(kMostPanes)))
    , m_panes(new CVideoWnd(this))
{
    setWindowTitle(tr("Tour Config"));
    setWindowIcon(CStyleManager::icon("/icons/talvo.png"));
    setFixedSize(800, 480);
    m_nameEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_stayTimeEdit->setContextMenuPolicy(Qt::NoContextMenu);

    m_panes->Init(WND_TYPE_TOUR, kMostPanes, kTranslucentTitleStyle);
    m_panes->SetShowWndNum(kMostPanes);
    // Goes through the slot, so the stay time is set along with the split.
    onSetShowWndNum(kNewPaneCount);
    m_panes->SetActiveWnd(0);

    auto* tree = new CDeviceTreeWidget(this, DTT_TOUR);
    tree->setFixedWidth(200);
    // No split offered here exceeds kMostPanes, the number of panes showBindings() goes through.
    auto* strip = new CVToolBtnPanel({1, 4, 6, 8, 9, kMostPanes}, this, CVToolBtnPanel::SplitsOnly);
    QToolButton* saveAndContinue = form::button(tr("Save And Continue"), "CommonToolButton");
    QToolButton* save = form::primaryButton(tr("Save"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");

    QLayout* fields = form::row(
        {tr("Name:"), form::grow(m_nameEdit, 2), tr("StayTime:"), form::grow(m_stayTimeEdit), tr("(Seconds)")});
    form::fill(this, form::column({
                         form::grow(form::row({form::column({fields, m_panes}), tree})),
                         form::row({strip, saveAndContinue, save, cancel}),
                     }));

    connect(strip, &CVToolBtnPanel::changeWindowMode, this, &CTourProjectConfig::onSetShowWndNum);
    connect(saveAndContinue, &QToolButton::clicked, this, &CTourProjectConfig::onContinue);
    connect(save, &QToolButton::clicked, this, &CTourProjectConfig::onSave);
    connect(cancel, &QToolButton::clicked, this, &QWidget::close);
    connect(tree, &CDeviceTreeWidget::realPlay, this, &CTourProjectConfig::onBindChannel);
    connect(tree, &CDeviceTreeWidget::doubleClickedView, this, &CTourProjectConfig::onBindView);
    connect(m_panes, &CVideoWnd::wndBtnClicked, this, &CTourProjectConfig::onVideoOpration);
}

bool CTourProjectConfig::initProject(int id)
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    // Filled as a local record first, so a failed lookup leaves m_project and the widgets as they
    // were.
    tagHalden_ProjectInfo project;
    if (id < 0) {
        // With 3 stored projects the suggestion ends in 4. That name may be taken if an earlier
        // project was removed; objection() finds out when saving.
        FixedText::write(project.projectName, tr("Project") + ' ' + QString::number(logic->getTourProjectCount() + 1));
        project.stayTime = kNewStayTime;
        project.windowCount = kNewPaneCount;
    } else if (const int result = logic->getTourProjectInfo(id, &project); result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return false;
    }

    // An id below kNewProject is raised to it, so the later comparisons recognise a new project.
    m_projectId = qMax(id, kNewProject);
    m_project = project;
    showBindings();
    // Set directly, because onSetShowWndNum() would also put in the shortest stay, and here the
    // stay time comes from the record.
    m_panes->SetShowWndNum(project.windowCount);
    m_nameEdit->setText(FixedText::read(project.projectName));
    m_stayTimeEdit->setText(QString::number(project.stayTime));
    return true;
}

// Returns false and changes nothing if the pane or device doesn't exist, or if another pane
// already has this device and channel. The stream doesn't count, so the main and sub streams of
// one channel can't take two panes.
bool CTourProjectConfig::bindWindowChannel(int pane, long deviceId, int channel, int stream)
{
    Halden_DeviceInfo device;
    if (!m_panes->paneAt(pane) || CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) <= 0)
        return false;

    Halden_WindowBinding& target = m_project.windows[pane];
    for (const Halden_WindowBinding& other : m_project.windows) {
        // The target itself is left out, so a pane can be bound again to its own channel with
        // another stream.
        if (&other != &target && other.used && other.deviceId == deviceId && other.channel == channel) {
            FancyMessageBox::showMessage(tr("Channel has been binded!"));
            return false;
        }
    }
    target = {true, deviceId, channel, stream};
    showBinding(pane);
    return true;
}

void CTourProjectConfig::onSave()
{
    if (store())
        close();
}

void CTourProjectConfig::onContinue()
{
    // What follows is a new project, even if an existing one was being edited.
    if (store())
        initProject(kNewProject);
}

void CTourProjectConfig::onBindChannel(long deviceId, int channel, int stream)
{
    // Moves on only after a successful binding; after a refusal the same pane stays active for
    // another try.
    if (bindWindowChannel(m_panes->currentIndex(), deviceId, channel, stream))
        m_panes->ActiveNext();
}

void CTourProjectConfig::onUnBindWindow(int pane)
{
    // The index comes from a window handle, so it is checked before it is used on the array.
    if (!m_panes->paneAt(pane))
        return;
    m_project.windows[pane] = {};
    showBinding(pane);
}

// Takes over the split and bindings of a stored view. Its size is checked before anything is
// cleared, so a view that is refused leaves the project untouched.
void CTourProjectConfig::onBindView(int viewId)
{
    tagHalden_ViewProjectInfo view;
    if (CGlobalLogic::Instance()->getViewProjectInfo(viewId, &view) <= 0)
        return;
    if (view.windowMode > kMostPanes) {
        FancyMessageBox::showMessage(QStringLiteral("%1 %2").arg(tr("Max Window Num is")).arg(kMostPanes));
        return;
    }

    // Cleared before the loop, because bindWindowChannel() compares with every entry and an old
    // binding could make it refuse a channel of the view.
    std::fill(std::begin(m_project.windows), std::end(m_project.windows), Halden_WindowBinding());
    showBindings();
    onSetShowWndNum(view.windowMode);
    for (int pane = 0; pane < view.windowMode; ++pane) {
        const Halden_WindowBinding& binding = view.windows[pane];
        // Each binding passes the same checks as one made from the tree: a device that is gone
        // leaves its pane unbound, and a channel the view holds twice is bound only in the first
        // pane.
        if (binding.used)
            bindWindowChannel(pane, binding.deviceId, binding.channel, binding.streamType);
    }
}

// Each change of split replaces the stay time with the shortest one for the new count, whatever
// was entered before.
void CTourProjectConfig::onSetShowWndNum(int paneCount)
{
    m_panes->SetShowWndNum(paneCount);
    m_stayTimeEdit->setText(QString::number(shortestStay(paneCount)));
}

void CTourProjectConfig::onVideoOpration(void* hWnd, Btn_Type_EX button)
{
    if (button == BTN_STOP)
        onUnBindWindow(m_panes->IndexFromHandle(hWnd));
}

void CTourProjectConfig::showBinding(int pane)
{
    m_panes->SetMessage(m_panes->HandleFromeIndex(pane), caption(m_project.windows[pane]));
}

void CTourProjectConfig::showBindings()
{
    for (int pane = 0; pane < kMostPanes; ++pane)
        showBinding(pane);
}

// As the record will hold it: a name of wide characters may not fit whole.
QString CTourProjectConfig::enteredName() const
{
    // One byte is kept for the closing zero. The field limits characters, not bytes: 32 Chinese
    // characters take 96 bytes in UTF-8.
    return QString::fromUtf8(FixedText::cut(m_nameEdit->text(), sizeof m_project.projectName - 1));
}

// Returns the first reason not to save, or an empty text if there is none. It only checks and
// shows nothing itself.
QString CTourProjectConfig::objection() const
{
    if (!isHasSetChannel(m_project))
        return tr("Bind at least one camera !");

    const int shortest = shortestStay(m_panes->GetWndCount(0));
    // An empty field counts as 0. A stay equal to the shortest is accepted.
    if (m_stayTimeEdit->text().toInt() < shortest)
        return QStringLiteral("%1 %2 %3").arg(tr("stay time max more than"), QString::number(shortest), tr("seconds"));

    const QString name = enteredName();
    // A stored project finds its own name among the existing ones, so without this exception it
    // could not be saved under an unchanged name.
    const bool keepsOwnName = m_projectId != kNewProject && name == FixedText::read(m_project.projectName);
    if (!keepsOwnName && CGlobalLogic::Instance()->isExistTourProjectName(name))
        return tr("Tour name already exist !");
    if (name.contains('\''))
        return tr("name can't contains American single quotes!");
    return {};
}

bool CTourProjectConfig::store()
{
    if (const QString reason = objection(); !reason.isEmpty()) {
        FancyMessageBox::showMessage(reason);
        return false;
    }

    // Works on a copy, so after a failed save m_project still has the loaded name, which
    // objection() needs for the next try.
    tagHalden_ProjectInfo project = m_project;
    project.windowCount = m_panes->GetWndCount(0);
    project.stayTime = m_stayTimeEdit->text().toInt();
    FixedText::write(project.projectName, enteredName());

    CGlobalLogic* logic = CGlobalLogic::Instance();
    const int result = m_projectId == kNewProject ? logic->appendTourProject(&project)
                                                  : logic->editTourProjectInfo(m_projectId, &project);
    if (result <= 0) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return false;
    }
    // Comes after the check of the result, so listeners hear only of data that CGlobalLogic
    // accepted.
    emit projectEdited(project);
    return true;
}
