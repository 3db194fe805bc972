#pragma once

#include "ui/unit_rect.h"

#include <QRadioButton>

namespace rt::widgets {

class GroupBox;

// The system's radio button. The radio buttons of one parent that lie inside the
// frame of the same group box (or inside none) form one group: clicking an
// automatic button checks it and clears the others of its group. A non-automatic
// button only reports the click. The program sets any state it likes; a group may
// have no button checked.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(const QString& name, const QString& caption, const UnitRect& rect,
                QWidget* parent = nullptr);

    void setAutomatic(bool automatic) { m_automatic = automatic; }
    bool automatic() const { return m_automatic; }

    // The group box whose frame holds this button: the smallest one among its
    // siblings that contains it, or none.
    const GroupBox* groupBox() const;

    // Checks this button and clears the other automatic buttons of its group, as a click on
    // it does: the one choice of the group.
    void choose();

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The shown and enabled button of this group after (or before) this one in the order
    // the parent made them, round at the ends; none when the group holds no other.
    RadioButton* neighbour(bool forward) const;

    bool m_automatic = true;
};

} // namespace rt::widgets
