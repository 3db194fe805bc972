#pragma once

#include "ui/unit_rect.h"

#include <QPixmap>
#include <QWidget>

namespace rt::widgets {

class MouseEventReporter;

// A picture shown by name (see rt::pictures), stretched to the control; of original size,
// the control takes the picture's size whenever a picture is set. A left click emits
// clicked; mouse() reports moves and buttons with units and flags.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    PictureControl(const QString& name, const QString& pictureName, const UnitRect& rect,
                   QWidget* parent = nullptr);

    const QString& pictureName() const { return m_pictureName; }
    void setPictureName(const QString& pictureName);
    // A picture held as data, such as a photo read from the database; an empty or
    // unreadable one shows nothing.
    void setPictureData(const QByteArray& data);
    const QPixmap& picture() const { return m_picture; }

    bool originalSize() const { return m_originalSize; }
    void setOriginalSize(bool originalSize);
    // A bordered picture is framed by a thin line round its edge, with or without a picture.
    bool border() const { return m_border; }
    void setBorder(bool border);

    MouseEventReporter& mouse() const { return *m_mouse; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap loadShown() const;
    void showPicture(const QPixmap& picture);

    QString m_pictureName;
    QPixmap m_picture;
    bool m_originalSize = false;
    bool m_border = false;
    MouseEventReporter* m_mouse;
};

} // namespace rt::widgets
