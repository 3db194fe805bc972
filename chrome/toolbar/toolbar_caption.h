#pragma once

#include <QString>
#include <QWidget>

namespace chrome {

// The caption of a tool-bar button (its control st_caption): one line of text centred across
// the top of the control in 宋体 9 pt, on the caption's back colour. It takes no mouse input.
// While etched it shows the disabled look instead: the text in the button-highlight colour one
// pixel right of and below the same text in the button-shadow colour.
class ToolbarCaption : public QWidget {
    Q_OBJECT

public:
    explicit ToolbarCaption(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    qint64 textColor() const { return m_textColor; }
    void setTextColor(qint64 color);
    qint64 backColor() const { return m_backColor; }
    void setBackColor(qint64 color);

    // The text drawn etched; an empty one draws nothing over the back colour.
    void setEtched(const QString& text);
    void clearEtched();
    bool isEtched() const { return m_etched; }
    QString etchedText() const { return m_etchedText; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_etchedText;
    bool m_etched = false;
    qint64 m_textColor = 0;
    qint64 m_backColor = 12632256;
};

} // namespace chrome
