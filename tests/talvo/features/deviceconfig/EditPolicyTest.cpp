// That no edit is dropped unasked, tried on every row of the page table and every tab of the test-only sheet, on the
// camera, the hybrid recorder and the NVR: one field of the page is edited, and then another tab is shown, another
// entry is picked, another channel or device is clicked in the tree, or Cancel is pressed. Each time the operator is
// asked, or the edit is still there and Apply stores it; Cancel drops it and sends nothing. After a save, picking
// another entry asks nothing and undoes nothing. The answers mean what they say: after No the page shows what the
// device holds when it is back, and Apply stores nothing of the edit; after Yes, when the device refuses the save, the
// operator stays with the edit, is told where the save failed and, of a page with entries, for which entry, also while
// another is shown, and is asked again; an edit of an entry other than the first, kept so and shown again after OK, is
// shown on its entry and stored on it by Apply, also one made after a click on a channel in the tree, on which the page
// stays, when the page is opened again from the device's node or from another channel, also with another tab in front,
// and on that channel only, and one kept while another device's page was shown and cancelled. Nothing here names a
// page: the field is found among the page's controls.

#include "ConfigPageTest.h"

#include "EntryChooser.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>

namespace {

// A list that picks which channel or input the controls show, or which channel a check box stands for: not a field.
bool isChooser(const QWidget& widget)
{
    return qobject_cast<const EntryChooser*>(&widget)
           || (qobject_cast<const QComboBox*>(&widget) && widget.objectName().startsWith("comboBox")
               && widget.objectName().endsWith("Channel"));
}

// The first unticked box of a table whose rows are ticked, or an invalid index.
QModelIndex untickedRow(const QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        const QModelIndex first = model->index(row, 0);
        if ((model->flags(first) & Qt::ItemIsUserCheckable) && first.data(Qt::CheckStateRole) == Qt::Unchecked)
            return first;
    }
    return {};
}

QModelIndex tickedRow(const QAbstractItemView& view)
{
    const QAbstractItemModel* model = view.model();
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked)
            return model->index(row, 0);
    }
    return {};
}

// What the control shows, in terms that survive a reading anew.
QString valueOf(const QWidget* widget)
{
    if (const auto* choice = qobject_cast<const QRadioButton*>(widget); choice && choice->group()) {
        const QAbstractButton* chosen = choice->group()->checkedButton();
        return chosen ? chosen->objectName() : QString();
    }
    if (const auto* box = qobject_cast<const QAbstractButton*>(widget))
        return box->isChecked() ? "ticked" : "unticked";
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget))
        return QString::number(spin->value());
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(widget))
        return QString::number(slider->value());
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return "row " + QString::number(tickedRow(*view).row());
    return {};
}

// Kinds of field in the order in which one is picked to edit: numbers first, which rarely make a save refused.
enum class Kind { Number, List, Box, Choice, Text, Spin, Slider, Rows, None };

Kind kindOf(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->isReadOnly() || edit->echoMode() != QLineEdit::Normal || qobject_cast<QSpinBox*>(edit->parent())
            || qobject_cast<QComboBox*>(edit->parent()))
            return Kind::None;
        bool number = false;
        edit->text().toInt(&number);
        return number ? Kind::Number : Kind::Text;
    }
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->count() > 1 && !isChooser(*list) ? Kind::List : Kind::None;
    if (qobject_cast<QCheckBox*>(widget))
        return Kind::Box;
    if (auto* choice = qobject_cast<QRadioButton*>(widget))
        return choice->group() && choice->group()->buttons().size() > 1 ? Kind::Choice : Kind::None;
    if (qobject_cast<QSpinBox*>(widget))
        return Kind::Spin;
    if (qobject_cast<QSlider*>(widget))
        return Kind::Slider;
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        return untickedRow(*view).isValid() ? Kind::Rows : Kind::None;
    return Kind::None;
}

bool typeAsOperator(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text); // over the selection
    return edit->text() == text;
}

// Changes the control as the operator would; false when it would not change.
bool changeAsOperator(QWidget* widget)
{
    const QString before = valueOf(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        const QString text = edit->text();
        bool number = false;
        const int value = text.toInt(&number);
        const QStringList tries = number ? QStringList{QString::number(value + 1), QString::number(value - 1)}
                                         : QStringList{text + "7", text.chopped(std::min<int>(text.size(), 1))};
        for (const QString& typed : tries) {
            if (typed != text && typeAsOperator(edit, typed))
                break;
        }
        edit->clearFocus(); // as when the operator goes on to another control
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    } else if (auto* choice = qobject_cast<QRadioButton*>(widget)) {
        // The field is the group: the next of its choices is taken.
        const QList<QAbstractButton*> choices = choice->group()->buttons();
        QAbstractButton* next = choices[(choices.indexOf(choice->group()->checkedButton()) + 1) % choices.size()];
        QTest::mouseClick(next, Qt::LeftButton, {}, QPoint(4, next->height() / 2));
    } else if (auto* box = qobject_cast<QAbstractButton*>(widget)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + 1 : spin->value() - 1);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        const QModelIndex row = untickedRow(*view);
        view->scrollTo(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    }
    return valueOf(widget) != before;
}

// The quietest way to leave an entry: the next one of the list.
bool pickAnother(QComboBox* list)
{
    if (!list || list->count() < 2)
        return false;
    list->setCurrentIndex((list->currentIndex() + 1) % list->count());
    return true;
}

// What the notice of a refused save names after where: nothing, for a page that has no entries; an entry; or the entry
// edited, as an entry chooser's list, whose items are entries apart, and a list that read the entry anew tell it.
struct Edited {
    bool ofEntries = false;
    QString entry; // when it is told
};

bool namesRefusal(const QString& notice, const QString& where, const Edited& edited)
{
    const QString place = notice.left(notice.indexOf(": "));
    if (!notice.contains("Save Config") || !place.startsWith(where))
        return false;
    const QString entries = place.mid(where.size());
    return !edited.ofEntries || (entries.startsWith(", ") && entries.contains(edited.entry));
}

class EditPolicy : public PageRowTest {
protected:
    QString m_reply = "Yes"; // to a question about edits
    // A question about edits is answered with m_reply, any other Yes, and an offer to restart the device No; whatever
    // else opens is closed.
    Answering m_dialogs{[this](QWidget& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box && box->text().contains("restart") && findButton(dialog, "No"))
            clickButton(dialog, "No");
        else if (box && box->text().contains("the changes of") && findButton(dialog, m_reply))
            clickButton(dialog, m_reply);
        else if (findButton(dialog, "Yes"))
            clickButton(dialog, "Yes");
        else if (findButton(dialog, "OK"))
            clickButton(dialog, "OK");
    }};

    std::map<int, QByteArray> m_came; // the records as they last came, by command
    QElapsedTimer m_sinceAnswer;      // since the last bit rates came
    bool m_stores = false;            // whether Apply stores the field's edit

    int asked() const { return m_dialogs.questions().size(); }
    QString questionsSince(int count) const { return m_dialogs.questions().mid(count).join(" | "); }
    bool askedToSaveSince(int count) const { return questionsSince(count).contains("Save the changes of"); }

    // The tree's other choice: another channel of the device, or another device.
    PageRowTest::Selection otherThan(const Selection& at) const
    {
        if (at.id == camera)
            return {"a channel of the recorder", recorder, 1};
        return {"another channel", at.id, at.channel + 1};
    }

    // The menu, then the row's page of the selection.
    bool reopen(const Selection& at)
    {
        if (!showsMenu())
            clickButton(*frame, "Cancel");
        EXPECT_TRUE(waitUntil([this] { return showsMenu(); }));
        select(at.id, at.channel);
        return openRow();
    }

    // The controls of the page that the operator can change, in the order in which one is picked to edit.
    std::vector<QPointer<QWidget>> candidates() const
    {
        std::vector<std::pair<Kind, QWidget*>> found;
        CConfigPageBase& shown = page();
        for (QWidget* widget = shown.nextInFocusChain(); widget && widget != &shown;
             widget = widget->nextInFocusChain()) {
            if (!shown.isAncestorOf(widget) || !widget->isVisible() || !widget->isEnabled())
                continue;
            if (const Kind kind = kindOf(widget); kind != Kind::None)
                found.emplace_back(kind, widget);
        }
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        std::vector<QPointer<QWidget>> widgets;
        for (const auto& [kind, widget] : found)
            widgets.emplace_back(widget);
        return widgets;
    }

    void SetUp() override
    {
        PageRowTest::SetUp();
        QObject::connect(&frame->link(), &ConfigLink::answered, [this](int command, long, int, char* data, int result) {
            if (result > 0 && data)
                m_came[command] = QByteArray(data, configRecordSize(command));
        });
        QObject::connect(&frame->link(), &ConfigLink::bitRatesAnswered, [this] { m_sinceAnswer.start(); });
    }

    // What an edit set going has come back, as it would before the operator goes on: the bit rates it asked for.
    void settle()
    {
        m_sinceAnswer.start();
        EXPECT_TRUE(waitUntil([this] { return m_sinceAnswer.elapsed() > 200; }));
    }

    // Clicks Apply: whether the device took the save, and what was told.
    bool applied(QString* told = nullptr, QByteArray* sent = nullptr)
    {
        takeNotices();
        const int before = asked();
        const QObject receiver;
        QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [sent](int, char* data, int length) {
            if (sent)
                *sent = QByteArray(data, length);
        });
        clickButton(*frame, "Apply");
        QStringList notices;
        const bool answered = waitUntil(
            [&] { return !(notices += takeNotices()).isEmpty() || questionsSince(before).contains("restart"); },
            std::chrono::seconds(15));
        if (told)
            *told = notices.join(" | ") + questionsSince(before);
        return answered && (notices.join(" | ").endsWith("Success") || questionsSince(before).contains("restart"));
    }

    // A control of the page whose edit Apply sends and stores, as the page shows it when read anew; else the first
    // whose edit the page sends, for a page whose saves the device refuses or keeps nothing of; null when there is
    // none. A control that the page does not show from its record is no field: it is put back quietly before the page
    // reads its record anew, which must show the edit again.
    QPointer<QWidget> findField(const Selection& at)
    {
        const std::vector<QPointer<QWidget>> widgets = candidates();
        QPointer<QWidget> sentOnly;
        for (std::size_t index = 0; index < widgets.size() && index < 8; ++index) {
            if (index > 0 && !reopen(at))
                return nullptr;
            QWidget* widget = widgets[index];
            const QByteArray came = m_came[page().commandId()];
            const QString before = widget ? valueOf(widget) : QString();
            if (!widget || !widget->isVisible() || !widget->isEnabled() || !changeAsOperator(widget))
                continue;
            settle();
            const QString edited = valueOf(widget);
            QByteArray sent;
            const bool stored = applied(nullptr, &sent);
            if (sent == came)
                continue;
            if (!sentOnly)
                sentOnly = widget;
            clickButton(*frame, "Cancel");
            putBackQuietly(widget, before);
            if (stored && reopen(at) && valueOf(widget) == edited) {
                m_stores = true;
                return widget;
            }
        }
        m_stores = false;
        if (sentOnly)
            reopen(at);
        return sentOnly;
    }

    static void putBackQuietly(QWidget* widget, const QString& value)
    {
        const QSignalBlocker quiet(widget);
        if (auto* choice = qobject_cast<QRadioButton*>(widget); choice && choice->group()) {
            QButtonGroup* group = choice->group();
            group->setExclusive(false); // or no choice could be taken back
            for (QAbstractButton* button : group->buttons()) {
                const QSignalBlocker alsoQuiet(button);
                button->setChecked(button->objectName() == value);
            }
            group->setExclusive(true);
            return;
        }
        if (auto* box = qobject_cast<QAbstractButton*>(widget))
            box->setChecked(value == "ticked");
        if (auto* list = qobject_cast<QComboBox*>(widget))
            list->setCurrentText(value);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(value);
        if (auto* spin = qobject_cast<QSpinBox*>(widget))
            spin->setValue(value.toInt());
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget))
            slider->setValue(value.toInt());
    }

    // The field is changed; false when it cannot be.
    bool edit(QWidget* field, QString* edited)
    {
        if (!field || !field->isVisible() || !field->isEnabled() || !changeAsOperator(field))
            return false;
        settle();
        *edited = valueOf(field);
        return true;
    }

    // After a way of leaving the edit: the operator was asked and the save went out, or the edit is still shown and
    // Apply stores it. Either way the page shows it when read anew.
    void expectKeptOrAsked(const Selection& at, QWidget* field, const QString& edited, int askedBefore,
                           const std::function<void()>& comeBack)
    {
        if (!askedToSaveSince(askedBefore)) {
            comeBack();
            ASSERT_FALSE(showsMenu()) << "the page was left, and its edit dropped, unasked";
            EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
            ASSERT_EQ(valueOf(field), edited)
                << "the edit was dropped unasked; asked: " << questionsSince(askedBefore).toStdString();
            QString told;
            if (m_stores) {
                EXPECT_TRUE(applied(&told)) << "Apply did not store the kept edit: " << told.toStdString();
            }
        }
        ASSERT_TRUE(reopen(at));
        if (!m_stores)
            return;
        EXPECT_EQ(valueOf(field), edited)
            << "the edit did not reach the device; asked: " << questionsSince(askedBefore).toStdString();
    }

    // Back on the page after No: it shows what the device holds, and Apply stores nothing of the declined edit.
    void expectDeclined(const Selection& at, QWidget* field, const QString& stored)
    {
        EXPECT_EQ(valueOf(field), stored) << "the declined edit is shown as if the device held it";
        applied();
        ASSERT_TRUE(reopen(at));
        EXPECT_EQ(valueOf(field), stored) << "Apply stored the declined edit";
    }

    // Back to the row's page of the selection by way of the tree, as the operator would: its button again when the menu
    // is shown, its tab again when the sheet has opened on its first one.
    void backTo(const Selection& at)
    {
        click(at.id, at.channel);
        ASSERT_TRUE(waitUntil([this] { return showsMenu() || page().isLoaded(); }));
        if (showsMenu())
            ASSERT_TRUE(openRow());
        else if (row().entry.tab)
            showRowTab();
    }

    // The edit shown on the page of `from` is left while the device refuses every save: the tree's other choice is
    // clicked, and Yes and then OK are refused. False when the operator was not asked, and so not kept on the edit.
    bool leftRefused(const Selection& at, const Selection& from)
    {
        refuseSaves(at.id, true);
        const int before = asked();
        takeNotices();
        const Selection away = otherThan(from);
        click(away.id, away.channel);
        const bool keptOnTheEdit = askedToSaveSince(before);
        if (keptOnTheEdit) {
            nextNotice();              // the refusal, which leaves the operator on the edit
            clickButton(*frame, "OK"); // refused too
            nextNotice();
        }
        refuseSaves(at.id, false);
        return keptOnTheEdit;
    }

    // Back on the page, the kept edit is shown, on its entry when it has one, and Apply stores it.
    void expectKeptAndApply(const QString& entry, QWidget* field, const QString& edited)
    {
        if (!entry.isEmpty()) {
            ASSERT_TRUE(entries());
            EXPECT_EQ(entries()->currentText(), entry) << "the kept edit is shown on another entry";
        }
        EXPECT_EQ(valueOf(field), edited) << "the edit was not kept";
        QString told;
        EXPECT_TRUE(applied(&told)) << told.toStdString();
    }

    // The entry chooser of the page, or the list of its inputs or channels, when it offers more than one.
    QComboBox* entries() const
    {
        for (QComboBox* list : page().findChildren<QComboBox*>()) {
            if (list->isVisible() && list->isEnabled() && list->count() > 1
                && (qobject_cast<EntryChooser*>(list) || list->objectName() == "comboBoxChannel"))
                return list;
        }
        return nullptr;
    }

    void tryEverySwitch(const Selection& at)
    {
        QPointer<QWidget> field = findField(at);
        if (!field)
            return; // nothing on it can be changed

        QString edited;
        SCOPED_TRACE(testing::Message() << "the field edited: " << field->metaObject()->className() << " "
                                        << field->objectName().toStdString()
                                        << (m_stores ? "" : ", which is not stored"));

        {
            SCOPED_TRACE("another tab, then the page's again");
            ASSERT_TRUE(reopen(at));
            if (shownTabs() && shownTabs()->count() > 1) {
                ASSERT_TRUE(edit(field, &edited));
                const int before = asked();
                ASSERT_TRUE(showAnotherTab());
                expectKeptOrAsked(at, field, edited, before, [this] { showRowTab(); });
            }
        }
        {
            SCOPED_TRACE("another entry, then the first again");
            ASSERT_TRUE(reopen(at));
            if (QComboBox* list = entries()) {
                const QString first = list->currentText();
                ASSERT_TRUE(edit(field, &edited));
                const int before = asked();
                pickAnother(list);
                EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                expectKeptOrAsked(at, field, edited, before, [this, first] {
                    if (QComboBox* again = entries()) {
                        again->setCurrentText(first);
                        EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                    }
                });
            }
        }
        {
            SCOPED_TRACE("after a save, another entry and the first again");
            ASSERT_TRUE(reopen(at));
            if (QComboBox* list = m_stores ? entries() : nullptr) {
                const QString first = list->currentText();
                ASSERT_TRUE(edit(field, &edited));
                ASSERT_TRUE(applied());
                const int before = asked();
                pickAnother(list);
                ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                entries()->setCurrentText(first);
                ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                EXPECT_EQ(questionsSince(before), "") << "asked about what had been saved";
                EXPECT_EQ(valueOf(field), edited);
                clickButton(*frame, "OK");
                ASSERT_TRUE(reopen(at));
                EXPECT_EQ(valueOf(field), edited) << "a switch undid the save";
            }
        }
        {
            SCOPED_TRACE("another channel or device in the tree, then this one again");
            ASSERT_TRUE(reopen(at));
            ASSERT_TRUE(edit(field, &edited));
            const int before = asked();
            const Selection other = otherThan(at);
            click(other.id, other.channel);
            EXPECT_TRUE(waitUntil([this] { return showsMenu() || page().isLoaded(); }));
            expectKeptOrAsked(at, field, edited, before, [this, at] {
                click(at.id, at.channel);
                EXPECT_TRUE(waitUntil([this] { return showsMenu() || page().isLoaded(); }));
            });
        }
        {
            SCOPED_TRACE("another entry, No, then the first again");
            ASSERT_TRUE(reopen(at));
            if (QComboBox* list = entries()) {
                const QString first = list->currentText();
                const QString stored = valueOf(field);
                ASSERT_TRUE(edit(field, &edited));
                const int before = asked();
                {
                    const QScopedValueRollback no(m_reply, QString("No"));
                    pickAnother(list);
                    EXPECT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                }
                if (asked() > before) {
                    entries()->setCurrentText(first);
                    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                    expectDeclined(at, field, stored);
                }
            }
        }
        {
            SCOPED_TRACE("another channel or device in the tree, No, then this one again");
            ASSERT_TRUE(reopen(at));
            const QString stored = valueOf(field);
            ASSERT_TRUE(edit(field, &edited));
            const int before = asked();
            {
                const QScopedValueRollback no(m_reply, QString("No"));
                const Selection other = otherThan(at);
                click(other.id, other.channel);
                EXPECT_TRUE(waitUntil([this] { return showsMenu() || page().isLoaded(); }));
            }
            if (askedToSaveSince(before)) {
                backTo(at);
                expectDeclined(at, field, stored);
            }
        }
        {
            SCOPED_TRACE("Yes, and the device refuses the save");
            ASSERT_TRUE(reopen(at));
            const QString where = frame->link().subject();
            const Selection other = otherThan(at);
            ASSERT_TRUE(edit(field, &edited));
            refuseSaves(at.id, true);
            Edited kept;
            if (QComboBox* list = entries()) {
                const QString first = list->currentText();
                kept = {true, qobject_cast<EntryChooser*>(list) ? first : QString()};
                const int before = asked();
                takeNotices();
                pickAnother(list);
                if (askedToSaveSince(before)) {
                    kept.entry = first;
                    const QString notice = nextNotice();
                    EXPECT_TRUE(namesRefusal(notice, where, kept)) << notice.toStdString();
                    EXPECT_EQ(entries()->currentText(), first) << "another entry was read after a refused save";
                    EXPECT_EQ(valueOf(field), edited) << "the edit went with the refused save";
                } else { // its edit kept, and the tree is clicked while another entry is shown
                    entries()->setCurrentText(first);
                    EXPECT_EQ(valueOf(field), edited) << "the edit went with the other entry";
                    pickAnother(entries());
                }
            }
            const int before = asked();
            takeNotices();
            click(other.id, other.channel);
            if (askedToSaveSince(before)) {
                const QString notice = nextNotice();
                EXPECT_TRUE(namesRefusal(notice, where, kept)) << notice.toStdString();
                ASSERT_FALSE(showsMenu()) << "the page was left after a refused save";
                EXPECT_EQ(page().selection().deviceId, at.id);
                EXPECT_EQ(frame->link().subject(), where) << "another channel was selected after a refused save";
                if (!kept.entry.isEmpty())
                    entries()->setCurrentText(kept.entry);
                EXPECT_EQ(valueOf(field), edited) << "the edit went with the refused save";

                refuseSaves(at.id, false);
                const int again = asked();
                click(other.id, other.channel);
                EXPECT_TRUE(askedToSaveSince(again)) << "the edit of a refused save was left unasked";
                if (m_stores) {
                    EXPECT_TRUE(waitUntil([&] { return frame->link().subject() != where; }))
                        << "the save was stored, and the tree's choice not taken";
                    ASSERT_TRUE(reopen(at));
                    EXPECT_EQ(valueOf(field), edited) << "the edit did not reach the device once it took saves";
                }
            } else {
                refuseSaves(at.id, false);
            }
        }
        {
            SCOPED_TRACE("on another entry, a refused leave, the page shown again, Apply");
            ASSERT_TRUE(reopen(at));
            QComboBox* list = m_stores ? entries() : nullptr;
            const QString first = list ? list->currentText() : QString();
            const QString firstValue = valueOf(field);
            if (list && list->count() > 1) {
                // Not the list's first item, which may stand for all entries and show one of them.
                const int next = (list->currentIndex() + 1) % list->count();
                list->setCurrentIndex(next == 0 && list->count() > 2 ? 1 : next);
                ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                const QString other = entries()->currentText();
                if (other != first && edit(field, &edited)) {
                    if (leftRefused(at, at)) {
                        if (showsMenu()) {
                            ASSERT_TRUE(openRow());
                        }
                        ASSERT_NO_FATAL_FAILURE(expectKeptAndApply(other, field, edited));
                        ASSERT_TRUE(reopen(at));
                        ASSERT_TRUE(entries());
                        entries()->setCurrentText(other);
                        ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                        EXPECT_EQ(valueOf(field), edited) << "the kept edit was not stored on its entry";
                        entries()->setCurrentText(first);
                        ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
                        EXPECT_EQ(valueOf(field), firstValue) << "the kept edit was stored on the first entry";
                    }
                }
            }
        }
        // The edit of a channel's page, or of one that stayed on a channel clicked in the tree, whose own menu may
        // not offer it, comes back on the device's node and on another channel of the device, titled with its
        // channel, also when its tab is not the one in front as the sheet is opened again.
        const Selection channel = at.channel == -1 ? Selection{"a channel of the device", at.id, 1} : at;
        // Beside it and of its kind on both devices: 0 and 1, 4 and 5.
        const Selection besideIt{"another channel of the device", at.id, channel.channel ^ 1};
        const struct {
            Selection from;
            bool anotherTabInFront;
        } returns[] = {{{"the device's node", at.id, -1}, false}, {besideIt, false}, {besideIt, true}};
        for (const auto& [from, anotherTabInFront] : returns) {
            SCOPED_TRACE(testing::Message()
                         << "through a channel of the device: a refused leave, the page opened from " << from.device
                         << (anotherTabInFront ? " after another tab" : "") << ", Apply");
            if (!m_stores || at.id == camera || (anotherTabInFront && !row().entry.tab))
                continue;
            // What the other channel holds, which the kept edit leaves alone.
            QString fromValue;
            if (from.channel != -1) {
                if (!reopen(from))
                    continue;
                fromValue = valueOf(field);
            }
            ASSERT_TRUE(reopen(at));
            const QString firstValue = valueOf(field);
            click(channel.id, channel.channel);
            ASSERT_TRUE(waitUntil([this] { return showsMenu() || page().isLoaded(); }));
            const QString entry = !showsMenu() && entries() ? entries()->currentText() : QString();
            const QString where = subjectShown();
            if (showsMenu() || !edit(field, &edited) || !leftRefused(at, channel))
                continue;
            if (!showsMenu())
                clickButton(*frame, "Cancel");
            // Where the road cannot be taken, the kept edit is dropped as the device's node shows it.
            const auto dropKept = [&] {
                if (!showsMenu())
                    clickButton(*frame, "Cancel");
                select(at.id, at.channel);
                if (openRow())
                    clickButton(*frame, "Cancel");
            };
            if (anotherTabInFront) {
                // The sheet opened on the channel, another of its tabs shown, and the menu shown as the function page
                // is left and shown again.
                select(channel.id, channel.channel);
                if (!openRow() || !showAnotherTab()) {
                    dropKept();
                    continue;
                }
                frame->hide();
                frame->show();
                ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
            }
            select(from.id, from.channel);
            if (!openRow()) {
                dropKept();
                continue;
            }
            EXPECT_EQ(subjectShown(), where) << "the title does not name the channel shown";
            ASSERT_NO_FATAL_FAILURE(expectKeptAndApply(entry, field, edited));
            if (from.channel != -1) {
                ASSERT_TRUE(reopen(from));
                EXPECT_EQ(valueOf(field), fromValue) << "the kept edit was stored on the channel it was opened from";
            }
            ASSERT_TRUE(reopen(at));
            if (!entry.isEmpty() && entries() && entries()->currentText() != entry) {
                EXPECT_EQ(valueOf(field), firstValue) << "the kept edit was stored on the device's entry";
            }
            click(channel.id, channel.channel);
            ASSERT_TRUE(waitUntil([this] { return !showsMenu() && page().isLoaded(); }));
            EXPECT_EQ(valueOf(field), edited) << "the kept edit was not stored on its channel";
        }
        {
            SCOPED_TRACE("a refused leave, another device's page shown and cancelled, the page again, Apply");
            const Selection elsewhere =
                at.id == recorder ? Selection{"the NVR", nvr, -1} : Selection{"the recorder", recorder, -1};
            ASSERT_TRUE(reopen(at));
            const QString entry = entries() ? entries()->currentText() : QString();
            if (m_stores && edit(field, &edited) && leftRefused(at, at)) {
                if (!showsMenu())
                    clickButton(*frame, "Cancel");
                ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
                select(elsewhere.id, elsewhere.channel);
                if (openRow())
                    clickButton(*frame, "Cancel");
                ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
                select(at.id, at.channel);
                ASSERT_TRUE(openRow());
                ASSERT_NO_FATAL_FAILURE(expectKeptAndApply(entry, field, edited));
                ASSERT_TRUE(reopen(at));
                EXPECT_EQ(valueOf(field), edited) << "the kept edit did not reach the device";
            }
        }
        {
            SCOPED_TRACE("Cancel");
            ASSERT_TRUE(reopen(at));
            const QString stored = valueOf(field);
            ASSERT_TRUE(edit(field, &edited));
            bool sent = false;
            const QObject receiver;
            for (CConfigPageBase* each : frame->findChildren<CConfigPageBase*>())
                QObject::connect(each, &CConfigPageBase::saveConfig, &receiver, [&sent] { sent = true; });
            const int before = asked();
            clickButton(*frame, "Cancel");
            ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
            EXPECT_FALSE(sent) << "Cancel sent a record";
            EXPECT_EQ(questionsSince(before), "");
            ASSERT_TRUE(reopen(at));
            EXPECT_EQ(valueOf(field), stored) << "Cancel kept the edit";
        }
        {
            SCOPED_TRACE("edited and saved, another channel or device in the tree");
            ASSERT_TRUE(reopen(at));
            ASSERT_TRUE(edit(field, &edited));
            if (applied()) { // else the device refused it, and the edit is still to be asked about
                const int before = asked();
                const Selection other = otherThan(at);
                click(other.id, other.channel);
                EXPECT_TRUE(waitUntil([this] { return showsMenu() || page().isEnabled(); }));
                EXPECT_EQ(questionsSince(before), "") << "asked about what had been saved";
            }
        }
        {
            SCOPED_TRACE("untouched, another channel or device in the tree");
            ASSERT_TRUE(reopen(at));
            const int before = asked();
            const Selection other = otherThan(at);
            click(other.id, other.channel);
            EXPECT_TRUE(waitUntil([this] { return showsMenu() || page().isEnabled(); }));
            EXPECT_EQ(questionsSince(before), "") << "asked about a page that holds no edit";
        }
    }
};

TEST_P(EditPolicy, NoEditIsLostUnasked)
{
    std::vector<long> tried;
    for (const Selection& at : selections()) {
        if (std::find(tried.begin(), tried.end(), at.id) != tried.end())
            continue;
        SCOPED_TRACE(testing::Message() << nameOf(row()).toStdString() << " for " << at.device);
        if (!reopen(at))
            continue;
        tried.push_back(at.id);
        if (page().hasSettings())
            tryEverySwitch(at);
        clickButton(*frame, "Cancel");
        ASSERT_TRUE(waitUntil([this] { return showsMenu(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(PageTable, EditPolicy, testing::ValuesIn(pageRows(true)), testNameOf);

} // namespace
