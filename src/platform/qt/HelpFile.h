#pragma once

// A help file is UTF-8 text (lines end with LF, CR LF or CR) made of topics:
//
//   @topic How to play          starts a topic and gives its title
//   @context 22                 its context number, a whole number above 0 (optional)
//   @keywords hint; word list   search keywords, separated by ';' (optional, may repeat)
//   @contents                   marks the contents topic; without one, the first topic is it
//
// Every other line of a topic is its body: a blank line ends a paragraph, a line starting with
// "## " is a heading and one starting with "- " a list item (plain lines after it continue it);
// inside a line, **text** is bold, `text` is set in a fixed-width font and [[Topic title]] links to
// that topic.
// Bold quotes the program and nothing else: a caption, an option, a window's title, a whole message, or a
// menu path with " > " between its levels ("**Game > Hints > When Shown**"), each exactly as the program
// shows it in the file's language, without the access key's "&" (a test holds them to the catalogues).
// What the reader presses or types (keys, commands, their options) goes between backquotes.
// Before the first topic, "@title Text" names the help window; other lines there are comments.
// Nothing in a file is an error: unknown "@" lines and context numbers that are not whole numbers
// above 0 are ignored, and of two topics with the same context number the first is shown.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct HelpTopic
{
    QString title;
    int contextNumber = 0; // 0: none
    QStringList keywords;
    QStringList body; // the body lines as written
};

struct HelpKeyword
{
    QString keyword;
    int topic; // index in HelpFile::topics()
};

class HelpFile
{
public:
    static HelpFile parse(const QString &text);
    static std::optional<HelpFile> read(const QString &path); // nothing when the file cannot be read

    const QString &title() const { return m_title; }
    const std::vector<HelpTopic> &topics() const { return m_topics; }
    int contentsTopic() const; // -1 when there are no topics
    int topicForContext(int contextNumber) const; // -1 when no topic has it
    int topicForTitle(const QString &title) const; // letter case ignored; -1 when none
    // Each keyword once per topic, sorted without regard to letter case.
    std::vector<HelpKeyword> keywordIndex() const;

private:
    QString m_title;
    std::vector<HelpTopic> m_topics;
    int m_contents = -1;
};

// The program names its help file without a folder: a relative name that is not found as given
// is looked for in the program's data folder. Gives the name unchanged when it is found nowhere.
QString locateHelpFile(const QString &name);

// The help file of the first interface language that has one beside name (see fileForLanguages), located
// as above; name's own when none has one.
QString locateHelpFile(const QString &name, const QStringList &languages);
