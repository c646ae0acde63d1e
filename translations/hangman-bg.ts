<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Относно Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Икона на Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>Поща: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>По време на игра F2 прочита познатата досега част от думата, грешните опити и използваните букви.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Думата не е намерена</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Дума:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Дума</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Определение:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Добави в списъка източник</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Добави в целевия списък</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Бесеница</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Поздравления</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>БРАВО!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ДУМА:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ЗНАЧЕНИЕ:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Ръка с вдигнат палец</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Въведи име за новия файл</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Трябва да въведеш име за новия файл.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 вече съществува. Отваря се съществуващият файл.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Създаване на нов списък с думи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Въвеждане на думи</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Прехвърляне на думи от друг списък</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Списък на език (всяка азбука, думи до 20 букви)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Език на списъка</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 или %2. Избрано, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Прехвърляне на думи</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Отвори списъка &amp;източник</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Отвори &amp;целевия списък</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Списък източник:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Целеви списък:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Извор</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Цел</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Списък източник</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Целеви списък</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Списък източник, %1. Целеви списък, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Няма съвпадение.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>Изтрито: %1.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>Променено: %1.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Думата %1 е добавена в %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Да се зареди ли списъкът с думи отново, такъв, какъвто е сега?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Няма отворен списък с думи. Първо избери един от Файл &gt; Отвори.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Редактор на списък с думи</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Печат на списъка с думи…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Списък с думи</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Списък</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Дума</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Промени</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Грешка при достъп до път или файл (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Входно-изходна грешка на устройството (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Файлът не е намерен (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Отказан достъп (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Невалидно извикване или аргумент: текстът съдържа знак, който списъкът с думи не може да запише</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Дискът е пълен (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Грешно име или номер на файл: списъкът с думи не е отворен</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Грешка при достъп до път или файл (%1 е %2, а не файл: не беше отворен)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Нищо не беше записано.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>Файлът %1 е променен: друга програма го е заменила, след като е бил отворен тук.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>Файлът %1 го няма: друга програма го е изтрила или преместила, след като е бил отворен тук.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>Файлът %1 е променен: друга програма го е съкратила, след като е бил прочетен тук.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>Файлът %1 е променен: друга програма е писала в него, след като е бил прочетен тук.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Отказан достъп (%1 се използва от друга програма%2: тук е отворен само за игра)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Невалидно извикване или аргумент: първата дума на %1 би започвала така, както започва списък на език, и списъкът вече не би се чел такъв, какъвто е</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Файлове с данни (*.DAT)|*.DAT|Всички файлове (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Можеш да използваш подсказка.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n празно място</numerusform>
            <numerusform>%n празни места</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>интервал</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>Буквата %1 вече е използвана.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Няма игра.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n от %1 грешни опита.</numerusform>
            <numerusform>%n от %1 грешни опита.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> в %n дума</numerusform>
            <numerusform> в %n думи</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Няма игра. Списъкът трябва да има поне две думи.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Нова игра, %n буква</numerusform>
            <numerusform>Нова игра, %n букви</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Вярно, %1. Досега, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Грешно, %1. Досега, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Досега, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Грешно, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Използвани букви, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 представя Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Създай нов списък с думи</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Избери списък с думи</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>&amp;Започни играта отначало</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Разкрий думата</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Въведи &amp;тайна дума…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>Р&amp;езултати…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Отбори…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Нов &amp;мач</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Ограничение на &amp;времето</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Изключено</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 секунди</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 минута</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 минути</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 минути</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 минути</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Зву&amp;ци</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Подсказ&amp;ки</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Включи подсказките</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Кога се показват</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Включи клави&amp;атурата</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Буквите с &amp;диакритика се познават с основната буква</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Оцвети верните и &amp;грешните букви</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>&amp;Покажи оставащите опити</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Редактирай списъка с думи</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Прехвърляне на думи</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Из&amp;глед</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Цял екран</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Как се играе</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Теми в помощта</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Техническа &amp;поддръжка</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Относно Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Фонов шаблон</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Wendle Hangman</source>
        <translation>Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>HangmanGame</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>В списъка няма подсказка за тази дума.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Списъкът ти има по-малко от 2 думи. За да играеш, избери списък с поне 2 думи.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>При колко оставащи опита да се появяват подсказките? (0 изключва подсказките, при 10 са винаги налични)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Въведи тайна дума</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Времето изтече.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Буква %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Остава %n опит</numerusform>
            <numerusform>Остават %n опита</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Оставащо време: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>На ход: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n от %1 грешни опита</numerusform>
            <numerusform>%n от %1 грешни опита</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, включено</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, изключено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>На ход, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Оставащо време, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Тема без заглавие</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Съдържание</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключови думи</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Напиши дума, после я избери от списъка:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Съдържание</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Търсене</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>За съжаление няма тема в помощта с номер %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListFormat</name>
    <message>
        <source>Bad file format (%1)</source>
        <translation>Неправилен формат на файла (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>заглавната част на списъка е отрязана</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>списъкът е създаден с по-нова версия на тази програма</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>заглавната част на списъка е повредена</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>класически списък</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>списък в Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>списък в Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>списък в Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>символна връзка</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>файл, твърде голям за заключване</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, процес %2 на %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>програма</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 има %2 записа; списъкът с думи побира най-много %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Не е посочен списък с думи</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Списъкът с думи %1 не може да се отвори: той е %2, а не файл. Оставен е такъв, какъвто е.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Списъкът с думи %1 не може да се отвори: има повече от %2 записа. Оставен е такъв, какъвто е.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Отказан достъп (на %1 не можаха да се зададат същите ограничени права като на списъка)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Списъкът с думи %1 се използва от друга програма (%2).<byte value="xd"/>Тук е отворен само за игра: думите му не могат да се добавят, променят или изтриват тук, докато онази програма не го затвори.<byte value="xd"/>Ако онази програма вече не работи, изтрий %3 и отвори списъка отново.</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.<byte value="xd"/>Списъкът е отворен тук само за игра.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 не може да се редактира: заключването му %2 е %3, а не файл за заключване; изтрий %2, за да редактираш списъка</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 не може да се редактира: заключването му %2 е оставено от програма, която вече не работи (%3), и принадлежи на потребителя %4, така че не може да се премахне оттук; помоли %4 или администратор да го изтрие</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Списъкът с думи %1 не може да се отвори: %2. Оставен е такъв, какъвто е.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Отбор %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Версия %1 за %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>За съжаление помощта не е налична: файлът с помощта %1 не можа да се прочете.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>За съжаление помощта не е налична: файлът с помощта %1 няма теми.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Покажи</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Дума:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Определение (подсказката, може да остане празно):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Отбори</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Играй в отбори, като се редувате дума по дума</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Брой отбори:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Отбор %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (именуван канал)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символно устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блоково устройство</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не е обикновен файл</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Думата, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Думата, %1. Определение, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 е по-дълъг от %2 байта: не беше прочетен</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 не можа да се прочете като резултати, нито да се премести настрани</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>папката %1 не може да се създаде</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Резултати</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Този мач</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Откакто е отворен списъкът</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Всички игри с този списък</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Най-често пропускани думи</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Дума</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Колко пъти</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Изчисти резултатите</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Няма отворен списък с думи.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Списък с думи: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Победи: %1    Загуби: %2    Поредни победи: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Победи: %1    Загуби: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>По-ранните резултати на този списък не можаха да се прочетат; пазят се в %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Резултатите не можаха да се запазят: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>този списък</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Да се изчистят ли резултатите и пропуснатите думи на %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Резултатите не можаха да се изчистят: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Списък с думи, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Откакто е отворен списъкът, победи %1, загуби %2, поредни победи %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Всички игри с този списък, победи %1, загуби %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Напиши дума.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Думата може да има най-много %1 знака.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Определението може да има най-много %1 знака.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Списъкът с думи не може да съхрани този текст.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Файлът с настройки %1 е %2, а не файл, затова не беше прочетен. Играта започва с настройките по подразбиране и промените им няма да се запазят.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Бесеница</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Жалко</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Лице с права уста</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ЖАЛКО!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>ДУМА:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ЗНАЧЕНИЕ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Списъкът с думи %1 не съществува.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 е папка, а не списък с думи.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 е %2, а не списък с думи.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Списъкът с думи %1 не може да се прочете.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>Списъкът с думи %1 има повече от %2 записа, повече, отколкото може да побере списък с думи.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Примерният списък с думи %1 липсва.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Примерният списък с думи не можа да се копира в %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Беше избрано Отказ.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Отвори примерния списък, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Добре дошли в Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Добре дошли в Wendle Hangman. Преди да започнеш, отвори списък с думи. Избери една от възможностите по-долу.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Отвори примерния списък, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Избери списък за отваряне</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Създай нов списък с думи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Остава %n секунда</numerusform>
            <numerusform>Остават %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Остава %n минута</numerusform>
            <numerusform>Остават %n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Списъкът на език побира всяка азбука и думи до %1 букви: създайте такъв чрез „Създаване на нов списък с думи“ или с hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>„%1“ не може да се запише в класически списък с думи: съдържа %2, което липсва в Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>Думата „%1“ има %2 букви; класическият списък с думи побира думи с най-много %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>определението на „%1“ има %2 знака; класическият списък с думи побира най-много %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>„%1“ съдържа знак, който не е валиден Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>думата „%1“ има %2 букви; списъкът с думи побира думи с най-много %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>„%1“ заема повече от %2-те байта, които списъкът с думи отделя за дума</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>определението на „%1“ има %2 знака; списъкът с думи побира най-много %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>определението на „%1“ заема повече от %2-те байта, които списъкът с думи отделя за определение</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Грешен номер на запис %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Твърде много записи: %1 има %2 записа, най-многото, което може да побере списък с думи</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; вече записаните записи не можаха да се върнат: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 не е празен: не може да стане нов списък</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Трябва да избереш целеви списък.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Трябва да избереш списък източник.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Файлът източник трябва да е различен от целевия файл.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Целевият файл трябва да е различен от файла източник.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>Думата %1 е добавена в %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 вече е в %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>Думата %1 е изтрита от %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 от %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Лист %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(без подсказка)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Дума</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: отговори</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 не може да се запише: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>страниците не можаха да се изчертаят</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Печат на списъка с думи</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Работен лист</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Речник: думите и техните определения</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Попълване: празни места и подсказки, с отговори</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Думи</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Всички думи от списъка</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Думи, изтеглени на случаен принцип</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Думите, които класът е пропускал най-често</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Колко:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Попълването или случайно изтеглените думи излизат същите при същия номер; той е отпечатан в долната част на листа.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заглавие:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Номер на листа:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печат…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Преглед…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Запази като PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Думите, избрани в редактора: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>няма отворен списък с думи.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Списъкът с думи не може да се прочете: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 от %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Работният лист не можа да се отпечата.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF файлове (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Запази работния лист като PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Работният лист е запазен като %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Подготвяне на страниците…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>В списъка няма думи, които да се сложат на работен лист.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Не са в списъка: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>В редактора няма избрани думи.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Класът още не е пропуснал нито една дума от този списък.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Не са избрани думи за работния лист.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 не може да се отвори: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 не може да се запише; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 има %2 записа; още %3 биха направили %4, а списъкът с думи побира най-много %5; нищо не беше внесено</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>записът в %1 не успя: %2; нищо не беше внесено</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>записът в %1 не успя: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 не може да се прочете: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 има %2 записа; списъкът с думи побира най-много %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>запис %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, ред %2: %3; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 има %2 реда; списъкът с думи побира най-много %3 записа; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: няма думи за добавяне</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: добавена е 1 дума като запис %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: добавена е %n дума като записи от %2 до %3</numerusform>
            <numerusform>%1: добавени са %n думи като записи от %2 до %3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 не може да се уплътни: файлът не е намерен</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>не е уплътнено: %1 е твърде дълъг за списък с думи</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>не е уплътнено: %1 може да не е списък с думи; --force го уплътнява въпреки това</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>не е уплътнено: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>запазването на %1 съобщи за проблем (по-горе)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>думата е празна, така че внасянето би отхвърлило реда; не е записано</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>нов ред или табулация в него се записва като интервал</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>не е валиден UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>няма табулация между думата и определението ѝ</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>думата е празна</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 не може да се съхрани в списък с думи (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>думата „%1“ има %2 знака; побират се най-много %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>определението на „%1“ има %2 знака; побират се най-много %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ред %1, колона %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>обектът „&amp;%1;“ не е дефиниран в документа и нищо извън него не се чете</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>не е документ kvtml: коренният му елемент е &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>обектът „%1“ е обявен да се чете от „%2“; нищо извън документа не се чете</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(няма)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>нито един идентификатор няма локал „%1“ (локалите: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>преди записите няма идентификатор, който да казва кой превод е думата; посочи го с --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>документът няма записи</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>нито един запис няма превод с id „%1“ (идентификаторите: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>запис %1: управляващ знак в него се записва като интервал</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>запис %1: новите му редове, табулации или поредици от интервали се връщат от kvtml като единични интервали</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>запис %1: думата е празна; внасянето на документа го пропуска</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 не може да се запише: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>записът без id на ред %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>запис %1 (ред %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 има %2 байта; документ kvtml над %3 MB не се чете; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; нищо не беше внесено</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>няма превод с id „%1“</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>пропуснати: 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: няма думи за добавяне: %2; нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: добавена е 1 дума като запис %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: добавена е %n дума като записи от %2 до %3; %4</numerusform>
            <numerusform>%1: добавени са %n думи като записи от %2 до %3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>запис %1: флагът %2 не е нито 0 (активен), нито -1 (изтрит); чете се като активен</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>записи: %1; списъкът с думи побира най-много %2, така че играта няма да го отвори</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>употреба: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>посочи --translation или --locale, не и двете</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>непозната опция „%1“; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>„%1“ изисква стойност; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>„%1“ не е валиден UTF-8; този инструмент не може да назове файла (първо го преименувай)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>непозната команда „%1“; виж hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>няма достатъчно памет</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 приема цяло число от %2 до %3, а не „%4“</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>посочи само едно от --words, --random и --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>непознат вид „%1“; използвай vocabulary или puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n запис преди, %2 след това; списъкът, какъвто беше, е в %3</numerusform>
            <numerusform>%1: %n записа преди, %2 след това; списъкът, какъвто беше, е в %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: записан е %n запис от %2</numerusform>
            <numerusform>%1: записани са %n записа от %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>пропуснати %1: %2 неактивни, %n не се побира</numerusform>
            <numerusform>пропуснати %1: %2 неактивни, %n не се побират</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n от %2 не се побира; нищо не беше внесено (--skip-unfit добавя останалите)</numerusform>
            <numerusform>%1: %n от %2 не се побират; нищо не беше внесено (--skip-unfit добавя останалите)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>%n записа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>остатък в края от %n байт: брои се като запис %1</numerusform>
            <numerusform>остатък в края от %n байта: брои се като запис %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>остатък в края от %n байт: не е запис; следващата добавена дума се записва върху него</numerusform>
            <numerusform>остатък в края от %n байта: не е запис; следващата добавена дума се записва върху него</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n запис, активни: %1, изтрити: %2</numerusform>
            <numerusform>%n записа, активни: %1, изтрити: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>четецът за kvtml не може да се зареди: %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 не може да се стартира: %2</translation>
    </message>
    <message>
        <source>usage: hangman-words COMMAND ARGUMENTS

  list FILE          every record: number, live or deleted, word, definition (tab-separated)
  export FILE        the live records as word&lt;TAB&gt;definition lines; a warning for each record a line
                     cannot carry exactly (a blank word is left out)
  import [--language=L | --unicode] TEXT FILE
                     adds the word&lt;TAB&gt;definition lines of the UTF-8 file TEXT to the list FILE,
                     creating it; a line that does not fit stops the import before anything is written
                     (lines end in LF, CRLF or CR)
                     A new list is a classic one (Windows-1252, words of up to 11 letters); with
                     --language L (a BCP 47 tag: de, pt-BR) a Unicode list of that language (any
                     alphabet, words of up to 20 letters), with --unicode one of no language named.
                     A list that holds words keeps its kind
  convert [--language=L] LIST.DAT NEW.DAT
                     writes the live words of LIST.DAT to the new list NEW.DAT of the other kind: a
                     classic list becomes a Unicode list (of language L), a Unicode list a classic one;
                     a word that does not fit is named, and then nothing is written
  check FILE         reports a trailing fragment, flags other than 0 and -1, and more than 32767 records
  compact [--force] FILE
                     drops the deleted records as the game&apos;s save does; the list as it was goes to
                     DATABASE.BAK in the working directory; a file check finds problems in is left
                     alone unless --force is given
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     adds the active entries of a kvtml 2.0 document (KDE&apos;s word collections): the
                     text of translation N, or of the translation whose locale is L (--locale de also
                     takes de_AT when no translation is just de), by default the first identifier&apos;s,
                     as the word, its comment as the definition; an entry that does not fit stops the
                     import before anything is written, unless --skip-unfit, which adds the others;
                     each such entry is named
                     kvtml 1.0 documents are read too. A new list is a Unicode list of L with
                     --locale L, else a classic one
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     writes the live records as a kvtml 2.0 document titled T (default: the list&apos;s
                     file name), its one identifier with locale L (default: en)
                     A Unicode list&apos;s collection has the list&apos;s language unless --locale is given
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     writes a worksheet of the list as a PDF on the locale&apos;s paper (Letter in the
                     Americas and the Philippines, else A4), titled T (default: the list&apos;s name without
                     its extension), each page with a line for a name and a date. KIND vocabulary (the
                     default): a table of the words and their definitions, in the list&apos;s order; KIND
                     puzzle: the words in a shuffled order, as blanks to write in with their definitions
                     as clues, then a numbered answer key in the same order. The words are all the
                     list&apos;s, or with --words those named (separated by commas, in any case; one the
                     list lacks stops the command), with --random N drawn at random, with --missed the
                     N the class missed most (from the game&apos;s scores). A sheet left to chance has a
                     number at its foot: --seed with that number makes the same sheet again. A choice
                     of no words stops the command

An option that takes a value is given as --name=VALUE or --name VALUE; &quot;--&quot; ends the options.

Output is UTF-8; classic lists store Windows-1252, Unicode lists UTF-8. Exit status: 0 done, 1 failed or problems found, 2 bad usage.

Copyright (C) 2026 Larkspur. Free software under the GNU General Public License, version 3 or later
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); there is NO WARRANTY.
</source>
        <translation>употреба: hangman-words КОМАНДА АРГУМЕНТИ

  list FILE          всеки запис: номер, активен или изтрит, дума, определение (разделени с табулации)
  export FILE        активните записи като редове дума&lt;TAB&gt;определение; предупреждение за всеки запис,
                     който ред не може да предаде точно (празна дума се пропуска)
  import [--language=L | --unicode] TEXT FILE
                     добавя редовете дума&lt;TAB&gt;определение от UTF-8 файла TEXT към списъка FILE, като го
                     създава при нужда; ред, който не се побира, спира внасянето, преди нещо да е
                     записано (редовете завършват с LF, CRLF или CR)
                     Новият списък е класически (Windows-1252, думи до 11 букви); с --language L (код по
                     BCP 47: de, pt-BR) списък в Unicode на този език (всяка азбука, думи до 20 букви),
                     с --unicode списък без посочен език. Списък, който съдържа думи, запазва вида си
  convert [--language=L] LIST.DAT NEW.DAT
                     записва активните думи от LIST.DAT в новия списък NEW.DAT от другия вид:
                     класическият списък става списък в Unicode (на езика L), списъкът в Unicode става
                     класически; дума, която не се побира, се посочва и тогава нищо не се записва
  check FILE         съобщава за остатък в края, флагове, различни от 0 и -1, и над 32767 записа
  compact [--force] FILE
                     премахва изтритите записи, както запазването в играта; списъкът, какъвто беше,
                     отива в DATABASE.BAK в работната папка; файл, в който check намира проблеми,
                     остава непокътнат, освен ако е дадено --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     добавя активните записи на документ kvtml 2.0 (сбирките с думи на KDE): като дума
                     текста на превод N или на превода с локал L (--locale de взема и de_AT, когато
                     нито един превод не е точно de), по подразбиране на първия идентификатор, а като
                     определение неговия коментар; запис, който не се побира, спира внасянето, преди
                     нещо да е записано, освен с --skip-unfit, което добавя останалите; всеки такъв
                     запис се посочва
                     Четат се и документи kvtml 1.0. Новият списък е с --locale L списък в Unicode на L,
                     иначе класически
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     записва активните записи като документ kvtml 2.0 със заглавие T (по подразбиране
                     името на файла на списъка), с единствен идентификатор с локал L (по подразбиране en)
                     Сбирката от списък в Unicode има езика на списъка, освен ако е дадено --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     записва работен лист от списъка като PDF на хартията на локала (Letter в Америка
                     и Филипините, иначе A4), със заглавие T (по подразбиране името на списъка без
                     разширението), всяка страница с ред за име и дата. KIND vocabulary (по
                     подразбиране): таблица с думите и определенията им в реда на списъка; KIND
                     puzzle: думите в разбъркан ред като празни места за попълване с определенията
                     като подсказки, после номерирани отговори в същия ред. Думите са всички думи от
                     списъка, или с --words посочените (разделени със запетаи, без значение дали с
                     малки или главни букви; дума, която липсва в списъка, спира командата), с --random
                     N случайно изтеглени, с --missed N думи, които класът е пропускал най-често (от
                     резултатите на играта). Лист, оставен на случая, има номер в долната част: --seed
                     с този номер прави отново същия лист. Избор без нито една дума спира командата

Опция със стойност се задава като --име=СТОЙНОСТ или --име СТОЙНОСТ; „--“ завършва опциите.

Изходът е в UTF-8; класическите списъци съхраняват Windows-1252, списъците в Unicode UTF-8. Код на изход: 0 готово, 1 неуспех или намерени
проблеми, 2 грешна употреба.

Copyright (C) 2026 Larkspur. Свободен софтуер под GNU General Public License, версия 3 или по-нова
(GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); БЕЗ НИКАКВА ГАРАНЦИЯ.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (списък, създаден с --language L или --unicode, побира всяка азбука и думи до %1 букви)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml версия %1 не се чете; четат се само версии 1.0 и 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>„%1“ не е езиков код (като de, pt-BR или sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 е %2; --language и --unicode избират вида само на нов списък (hangman-words convert прави списък от другия вид); нищо не беше внесено</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 е %2: той става класически списък, който няма език; пропуснете --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 вече съществува; convert записва нов списък и не променя друг</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n дума не се побира в %2; нищо не беше записано</numerusform>
            <numerusform>%1: %n думи не се побират в %2; нищо не беше записано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n дума от %2, като %3</numerusform>
            <numerusform>%1: %n думи от %2, като %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wendle-hangman</name>
    <message>
        <source>usage: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           play this word list instead of the one played last; the game remembers it
  --backups-in-data-folder
                     keep the backups of saved lists in ~/.local/share/Hangman instead of the
                     working directory (the desktop menu starts the game this way)
  --help             show this text
  --version          show the version
</source>
        <translation>употреба: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           играй с този списък с думи вместо с последния; играта го запомня
  --backups-in-data-folder
                     пази резервните копия на запазените списъци в ~/.local/share/Hangman вместо в
                     работната папка (така менюто на работния плот стартира играта)
  --help             показва този текст
  --version          показва версията
</translation>
    </message>
</context>
</TS>
