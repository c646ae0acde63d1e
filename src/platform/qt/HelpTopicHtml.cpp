/*
 * Builds a topic's HTML by feeding its body lines one by one to a BodyWriter, which gathers them
 * into blocks and passes the text of each through inlineHtml(). Links between topics carry the
 * target's index in a URL that helpTopicLink() writes and linkedHelpTopic() reads back. Such a
 * link holds only for the help file it was made from, since the index means nothing in another.
 */
#include "platform/qt/HelpTopicHtml.h"

#include <QRegularExpression>

namespace {
const QString TopicScheme = QStringLiteral("topic");

// Escapes the text and turns its [[Title]] links, **bold** and `typed` spans into HTML.
QString inlineHtml(const HelpFile &file, const QString &text)
{
    // The lazy ".+?" stops at the nearest closing mark, so "**a** or **b**" gives two bold spans
    // and not one long one.
    static const QRegularExpression link(QStringLiteral("\\[\\[(.+?)\\]\\]"));
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression typed(QStringLiteral("`(.+?)`"));

    QString html;
    qsizetype done = 0;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        html += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        const QString title = match.captured(1);
        const int target = file.topicForTitle(title);
        // A title that no topic has stays as plain text, without its brackets.
        if (target >= 0)
            html += QStringLiteral("<a href=\"%1\">%2</a>").arg(helpTopicLink(target).toString(), title.toHtmlEscaped());
        else
            html += title.toHtmlEscaped();
        done = match.capturedEnd();
    }
    html += text.mid(done).toHtmlEscaped();
    // Comes after the escaping, which leaves '*' and '`' alone but would turn these tags into
    // visible text. Working on the joined HTML also lets a bold span enclose a whole link.
    return html.replace(typed, QStringLiteral("<code>\\1</code>")).replace(bold, QStringLiteral("<b>\\1</b>"));
}

// Collects body lines into headings, paragraphs and lists.
class BodyWriter
{
public:
    explicit BodyWriter(const HelpFile &file) : m_file(file) {}

    void add(const QString &line)
    {
        const QString text = line.trimmed();
        if (text.isEmpty()) {
            // A blank line closes a list as well as a paragraph, so list items on either side of
            // one land in two lists.
            finishBlock();
        } else if (text.startsWith(QLatin1String("## "))) {
            finishBlock();
            m_html += QStringLiteral("<h3>%1</h3>\n").arg(inlineHtml(m_file, text.mid(3).trimmed()));
        } else if (text.startsWith(QLatin1String("- "))) {
            if (m_block == Block::List)
                finishItem();
            else
                finishBlock();
            // The previous item or block has to be finished before this point, because m_text is
            // overwritten with the new item.
            m_block = Block::List;
            m_text = text.mid(2).trimmed();
        } else {
            if (m_block == Block::None)
                m_block = Block::Paragraph;
            // Joins a wrapped line to whatever is open: "- one" followed by "two" makes the single
            // item "one two".
            m_text += m_text.isEmpty() ? text : QLatin1Char(' ') + text;
        }
    }

    QString finish()
    {
        // The last block usually has no blank line after it and is still open here.
        finishBlock();
        return m_html;
    }

private:
    enum class Block { None, Paragraph, List };

    void finishItem()
    {
        m_items << m_text;
        m_text.clear();
    }

    void finishBlock()
    {
        if (m_block == Block::Paragraph) {
            m_html += QStringLiteral("<p>%1</p>\n").arg(inlineHtml(m_file, m_text));
        } else if (m_block == Block::List) {
            // The last item is still in m_text and would be missing from the list without this.
            finishItem();
            m_html += QStringLiteral("<ul>\n");
            for (const QString &item : std::as_const(m_items))
                m_html += QStringLiteral("<li>%1</li>\n").arg(inlineHtml(m_file, item));
            m_html += QStringLiteral("</ul>\n");
        }
        m_block = Block::None;
        m_text.clear();
        m_items.clear();
    }

    // Held by reference, so the help file must outlive the writer.
    const HelpFile &m_file;
    Block m_block = Block::None;
    QString m_html;
    QString m_text; // the paragraph or list item being collected
    QStringList m_items;
};
}

QString helpTopicHtml(const HelpFile &file, int topic)
{
    // An index outside the file gives an empty string, without even a heading.
    if (topic < 0 || topic >= static_cast<int>(file.topics().size()))
        return QString();
    const HelpTopic &t = file.topics()[topic];
    BodyWriter body(file);
    for (const QString &line : t.body)
        body.add(line);
    return QStringLiteral("<h2>%1</h2>\n").arg(t.title.toHtmlEscaped()) + body.finish();
}

QUrl helpTopicLink(int topic)
{
    // Topic 3 becomes "topic:3".
    QUrl link;
    link.setScheme(TopicScheme);
    link.setPath(QString::number(topic));
    return link;
}

int linkedHelpTopic(const QUrl &link)
{
    if (link.scheme() != TopicScheme)
        return -1;
    bool ok = false;
    // Whether the file has such a topic is not checked here; showTopic() does that.
    const int topic = link.path().toInt(&ok);
    return ok ? topic : -1;
}
