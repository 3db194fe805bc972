/*
 * Reads a Modify string from left to right into statements, checking its syntax only; whether an
 * object or property exists is left to the caller. The reading methods share one cursor, m_at, and
 * each leaves it behind what it consumed. The first failure puts its reason in m_error and ends
 * the run, and the statements read before it are dropped.
 */
#include "modify_script.h"

#include "quoted_text.h"

namespace rt::list {
namespace {

// Dots and '#' belong to a word, so "#1.width" is read in one piece and split later by
// readStatement().
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'#' || c == u'$';
}

// Meant for a single run over a view, so the text has to outlive the reader. A method that returns
// false has set m_error.
class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    // A blank text gives an empty vector, not an error. The loop ends because every statement read
    // consumes at least one word.
    std::variant<std::vector<ModifyStatement>, QString> run()
    {
        std::vector<ModifyStatement> statements;
        for (;;) {
            skipBlanks();
            if (atEnd())
                return statements;
            ModifyStatement statement;
            if (!readStatement(statement))
                return m_error;
            statements.push_back(std::move(statement));
        }
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    // The null character at the end equals no delimiter, so most callers can compare without
    // testing for the end first.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }

    bool fail(const QString& reason, qsizetype at)
    {
        m_error = reason + " at " + QString::number(at + 1);
        return false;
    }

    // Returns an empty text without moving the cursor when no word starts here; the callers turn
    // that into their own message.
    QString word()
    {
        const qsizetype start = m_at;
        while (!atEnd() && isWordChar(m_text[m_at]))
            ++m_at;
        return m_text.mid(start, m_at - start).toString();
    }

    // A bare value ends at a blank, or also at ')' inside a create.
    bool value(QString& result, bool inCreate)
    {
        if (peek() == u'\'' || peek() == u'"') {
            QString error;
            std::optional<QString> quoted = readQuotedText(m_text, m_at, &error);
            if (!quoted) {
                m_error = error;
                return false;
            }
            result = *quoted;
            return true;
        }
        // A bare value may be empty, as in "t_1.text=" at the end of the string. Blanks after '='
        // are skipped before this point, so in "a.b= c.d=1" the value of a.b is "c.d=1". Outside a
        // create, ')' is an ordinary character of the value.
        const qsizetype start = m_at;
        while (!atEnd() && !m_text[m_at].isSpace() && !(inCreate && m_text[m_at] == u')'))
            ++m_at;
        result = m_text.mid(start, m_at - start).toString();
        return true;
    }

    bool readStatement(ModifyStatement& statement)
    {
        const qsizetype start = m_at;
        statement.position = int(start) + 1;
        const QString first = word();
        if (first.isEmpty())
            return fail(QStringLiteral("expected a name"), start);
        // The keyword counts only as a whole word with something other than '=' right after it.
        // Since words hold dots, "create.x=1" is read as the word "create.x" and becomes an
        // assignment to an object named create.
        if (first.compare(u"create", Qt::CaseInsensitive) == 0 && !peek().isNull() && peek() != u'=')
            return create(statement);
        if (first.compare(u"destroy", Qt::CaseInsensitive) == 0 && !peek().isNull() && peek().isSpace())
            return destroy(statement);
        // The first dot divides object from property: "DataWindow.Print.Paper.Size" gives
        // "DataWindow" and "Print.Paper.Size". The test refuses a missing dot (-1), a leading one
        // (0) and a trailing one.
        const qsizetype dot = first.indexOf(u'.');
        if (dot <= 0 || dot == first.size() - 1)
            return fail("'" + first + "' is no <object>.<property>", start);
        statement.kind = ModifyStatement::Kind::Assign;
        statement.object = first.left(dot);
        statement.property = first.mid(dot + 1);
        skipBlanks();
        if (peek() != u'=')
            return fail("expected '=' after " + first, m_at);
        ++m_at;
        skipBlanks();
        return value(statement.value, false);
    }

    bool create(ModifyStatement& statement)
    {
        statement.kind = ModifyStatement::Kind::Create;
        skipBlanks();
        statement.createKind = word();
        if (statement.createKind.isEmpty())
            return fail(QStringLiteral("create: expected the kind of object"), m_at);
        skipBlanks();
        if (peek() != u'(')
            return fail(QStringLiteral("create: expected '('"), m_at);
        ++m_at;
        // Each round reads one attribute or the closing ')', so "create text()" succeeds with no
        // attributes, and a string that ends first is refused.
        for (;;) {
            skipBlanks();
            if (atEnd())
                return fail(QStringLiteral("create: ')' is missing"), m_at);
            if (peek() == u')') {
                ++m_at;
                return true;
            }
            // Remembered because the cursor has passed the value by the time a repeated attribute
            // is noticed, and the message should point at its name.
            const qsizetype keyAt = m_at;
            const QString key = word();
            if (key.isEmpty())
                return fail(QStringLiteral("create: expected an attribute"), keyAt);
            skipBlanks();
            if (peek() != u'=')
                return fail("create: expected '=' after " + key, m_at);
            ++m_at;
            skipBlanks();
            QString text;
            if (!value(text, true))
                return false;
            if (statement.attributes.contains(key))
                return fail("create: " + key + " is given twice", keyAt);
            statement.attributes.append(key.toLower(), text);
        }
    }

    bool destroy(ModifyStatement& statement)
    {
        statement.kind = ModifyStatement::Kind::Destroy;
        skipBlanks();
        const qsizetype at = m_at;
        QString name = word();
        // "column" is a keyword only when a blank follows. "destroy column c_1" names c_1 and sets
        // destroysColumn, while "destroy column" at the very end of the string names an object
        // called column.
        if (name.compare(u"column", Qt::CaseInsensitive) == 0 && peek().isSpace()) {
            statement.destroysColumn = true;
            skipBlanks();
            name = word();
        }
        if (name.isEmpty())
            return fail(QStringLiteral("destroy: expected the name of an object"), at);
        statement.object = name;
        return true;
    }

    QStringView m_text;
    qsizetype m_at = 0;
    QString m_error;
};

} // namespace

// The statements hold their own strings, so the text need not outlive the result.
std::variant<std::vector<ModifyStatement>, QString> ModifyScript::parse(QStringView text)
{
    return Reader(text).run();
}

} // namespace rt::list
