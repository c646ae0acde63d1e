// libFuzzer target over the help file: any bytes as a help file, read from disk as the viewer reads it,
// every topic made into the page the viewer shows, the keyword index and the look-ups the program makes.
#include "FuzzCheck.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/HelpTopicHtml.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("HANGMAN.HLP"));
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
            "the input is written");
    file.close();

    const auto help = HelpFile::read(path);
    require(help.has_value(), "a regular file reads");
    const int topics = int(help->topics().size());
    require(help->contentsTopic() < topics && (topics == 0) == (help->contentsTopic() == -1), "a contents topic");
    for (int context : {4, 5, 22}) {
        const int topic = help->topicForContext(context);
        require(topic == -1 || help->topics()[size_t(topic)].contextNumber == context, "the topic of its context");
    }
    for (const HelpKeyword &keyword : help->keywordIndex())
        require(keyword.topic >= 0 && keyword.topic < topics, "a keyword leads to a topic");
    for (int topic = 0; topic < topics; ++topic) {
        helpTopicHtml(*help, topic);
        require(help->topicForTitle(help->topics()[size_t(topic)].title) >= 0, "a topic is found by its title");
    }
    return 0;
}
