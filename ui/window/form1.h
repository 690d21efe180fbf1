#pragma once

#include "world_document.h"
#include "world_settings.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class ChoiceComboBox;
class FormControls;
class MapGrid;
class PalettePicture;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class RecoveryKeeper;
struct LeftCopies;
struct RecoveryCopy;

// The editor's only window, a view of the world being edited (WorldDocument). It builds
// its controls from the layout table, runs the start-up and connects every event to its
// handler; the handlers of the palette, the painting, the status line, the save, the
// save-as and the open commands live in files of their own, as does how the window shows
// the world.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // Worlds are saved into saveFolder, the program's own folder.
    explicit Form1(const QString &saveFolder, QWidget *parent = nullptr);

    // Whether the world on show may be replaced or closed: true without changes, or
    // once the user has saved them or chosen not to; false when the user went back or
    // the save failed.
    [[nodiscard]] bool mayLeaveWorld();

    // Shows the world of the file at path in place of the one on show, once that may be
    // left. A file that cannot be read leaves the window as it was and tells why.
    void openWorld(const QString &path);
    // Keeps a recovery copy of the world's unsaved changes in folder from now on, after
    // asking whether to show the newest copy left there by an editor that did not end,
    // when there is one (one of worldFile, when given). Before the window is shown; true
    // when the user restored a copy (form1_recovery.cpp).
    bool offerRecovery(const QString &folder, const QString &worldFile);

    // Tells the user what failed, in a window-modal message that is not waited for; the
    // message's line that quotes the file, if it has one, is kept from wrapping.
    void reportFailure(const QString &message, const QString &file = {});

protected:
    // Every way of closing the window comes here: with changes, it asks first.
    void closeEvent(QCloseEvent *event) override;
    // One local file dropped anywhere on the window is opened, any other drop refused;
    // the text boxes hand such a drop on to the window (form1_drop.cpp).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using TabOrder = std::vector<std::pair<int, QWidget *>>; // tab index, control

    void buildControls();
    void addPalette(QWidget *frame, TabOrder &tabOrder);
    void keepControls(const FormControls &controls);
    void connectHandlers();

    // Start-up and the map's size (form1.cpp).
    void Form_Load();
    void ResizeColumns();
    // Gives the grid that size, every column its width; the caller repaints it.
    void setMapSize(int cols, int rows);
    void cmbSirka_Click();
    void cmbVyska_Click();
    // Gives the map that size as a step of its history.
    void resizeMap(int cols, int rows);

    // The field-type palette (form1_palette.cpp).
    void imgField_Click(int index);
    void imgField_MouseDown(int index);
    void imgField_MouseUp(int index);
    // The field type that painting uses, 0 to 3: the index of the checked picture.
    [[nodiscard]] std::uint8_t selectedFieldType() const;

    // Painting, filling and clearing map fields (form1_painting.cpp).
    void PaintCurrentCell();
    // Paints the area that the current field belongs to (WorldDocument::fillArea).
    void FillCurrentArea();
    void paintWith(void (WorldDocument::*edit)(FieldAt, const QString &));
    void plac_Click();
    void plac_ShiftClick();
    void plac_KeyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    void plac_DblClick();

    // Taking the current field's content into the palette and the unit inputs
    // (form1_pick.cpp).
    void PickCurrentCell();
    void plac_RightClick();

    // The status line under the map (form1_cell_status.cpp).
    void UpdateCellStatus();
    void plac_SelChange();

    // Saving the world (form1_save.cpp).
    void cmdSave_Click();
    // How a failed save's message is shown: over the window, or waited for as well.
    enum class FailureShown
    {
        WindowModal,
        Waited
    };
    // Saves the world, which is then unchanged (saveWorldAs into its own folder).
    bool saveDocument(FailureShown shown);
    // Saves the world under name into folder, after asking before it replaces a file
    // unseen; only once that succeeded does the world take that name and folder, and it
    // is then unchanged. False when the user kept the file, or the save failed and its
    // message showed; the world is then as it was.
    bool saveWorldAs(const QString &folder, const QString &name, FailureShown shown);
    [[nodiscard]] bool mayReplace(const SaveFailure &refused);

    // Saving the world into a file the user chooses (form1_save_as.cpp).
    void connectSavingAs();
    void cmdSaveAs_Click();
    void saveAsFile(const QString &path);

    // Opening a world file (form1_open.cpp).
    void connectOpening();
    void cmdOpen_Click();
    // The window takes file drops, and every text box hands them on to it (form1_drop.cpp).
    void acceptFileDrops();

    // The question after a crash, and the copies that could not be read (form1_recovery.cpp).
    [[nodiscard]] bool mayRestore(const RecoveryCopy &copy);
    void reportBrokenCopies(const LeftCopies &left);

    // A failure's message, not yet shown; it deletes itself when closed (form1_failure.cpp).
    [[nodiscard]] QMessageBox *failureMessage(const QString &message, const QString &file);

    // The map's history and its keys (form1_history.cpp).
    void connectHistory();
    [[nodiscard]] FieldAt currentField() const;
    void showCurrentField(FieldAt at);

    // The world on show and the user's edits of it (form1_world_view.cpp).
    void connectWorld();
    void showWorld();
    void showField(FieldAt at);
    void showSize();
    void showTitle();

    WorldDocument m_document;
    QIcon m_failureIcon; // the button icon of every failure message

    RecoveryKeeper *m_recovery = nullptr; // none until offerRecovery

    MapGrid *plac = nullptr;
    std::array<PalettePicture *, 4> imgField{};
    QButtonGroup *m_fieldTypeGroup = nullptr; // exclusive, ids 0..3: holds the selection
    QLabel *lblFieldType = nullptr;
    QLabel *lblStatus = nullptr;
    ChoiceComboBox *cmbSirka = nullptr;
    ChoiceComboBox *cmbVyska = nullptr;
    ChoiceComboBox *cmbUnits = nullptr;
    QLineEdit *txtUnitCount = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdOpen = nullptr;
    QPushButton *cmdSaveAs = nullptr;
    // The text field that shows each world setting: a text box, or a list's own field.
    std::array<QLineEdit *, worldSettingCount> m_settingBoxes{};
};
