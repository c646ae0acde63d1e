<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>О программе Wendle Hangman</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Значок Wendle Hangman</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>E-mail: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Во время игры F2 называет слово, как оно открыто сейчас, ошибки и использованные буквы.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Слово не найдено</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Слово:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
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
        <translation>Добавить в исходный список</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Добавить в целевой список</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Виселица</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ПОЗДРАВЛЯЕМ!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ЗНАЧЕНИЕ:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Рука с поднятым вверх большим пальцем</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Введи имя нового файла</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Нужно ввести имя нового файла.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 уже существует. Открывается существующий файл.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Создание нового списка слов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Ввести слова вручную</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Скопировать слова из другого списка</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Список на языке (любой алфавит, слова до 20 букв)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Язык списка</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 или %2. Выбрано, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Копирование слов</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Открыть &amp;исходный список</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Открыть &amp;целевой список</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Исходный список:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Целевой список:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Исходный список</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Целевой список</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Исходный список, %1. Целевой список, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Совпадений нет.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1: удалено.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1: изменено.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: добавлено в %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Загрузить список слов заново, как он есть сейчас?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Список слов не открыт. Сначала выбери его через «Файл &gt; Открыть».</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Редактор списка слов</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Печать списка слов…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Ошибка доступа к пути или файлу (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Ошибка ввода-вывода устройства (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Файл не найден (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Доступ запрещён (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Недопустимый вызов процедуры или аргумент: в тексте есть символ, который нельзя сохранить в списке слов</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Диск заполнен (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Неверное имя или номер файла: список слов не открыт</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Ошибка доступа к пути или файлу (%1 — это %2, а не файл: он не открыт)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Ничего не записано.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 изменён: другая программа заменила его после того, как он был открыт здесь.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 пропал: другая программа удалила или переместила его после того, как он был открыт здесь.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 изменён: другая программа укоротила его после того, как он был прочитан здесь.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 изменён: другая программа записала в него после того, как он был прочитан здесь.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Доступ запрещён (%1 занят другой программой%2: здесь он открыт только для игры)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Недопустимый вызов процедуры или аргумент: первое слово %1 начиналось бы так же, как начинается список на языке, и список больше не читался бы таким, какой он есть</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Файлы данных (*.DAT)|*.DAT|Все файлы (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Можно нажать «Подсказка».</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n прочерк</numerusform>
            <numerusform>%n прочерка</numerusform>
            <numerusform>%n прочерков</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>пробел</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 уже называли.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Игры нет.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>Ошибок: %n из %1.</numerusform>
            <numerusform>Ошибок: %n из %1.</numerusform>
            <numerusform>Ошибок: %n из %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> в %n слове</numerusform>
            <numerusform> в %n словах</numerusform>
            <numerusform> в %n словах</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Игры нет. В списке должно быть не меньше двух слов.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Новая игра, %n буква</numerusform>
            <numerusform>Новая игра, %n буквы</numerusform>
            <numerusform>Новая игра, %n букв</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Верно, %1. Слово сейчас, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Неверно, %1. Слово сейчас, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Слово сейчас, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Неверно, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Использованные буквы, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 представляет Wendle Hangman</translation>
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
        <translation>Создать &amp;новый список слов</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Выбрать список слов</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Начать игру &amp;заново</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Показать слово</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Загадать &amp;тайное слово…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Счёт…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Команды…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Новый &amp;матч</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Ограничение времени</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Выключено</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 секунд</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 минута</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 минуты</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 минуты</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 минут</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Зв&amp;уки</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>По&amp;дсказки</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Включить подсказки</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Когда показывать</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Включить к&amp;лавиатуру</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Буквы с диакритикой угадываются по простой букве</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Раскрашивать верные и неверные буквы</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Показывать оставш&amp;иеся попытки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Вы&amp;ход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Редактировать список слов</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Копировать слова</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Во весь экран</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Как играть</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Темы справки</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Техническая &amp;поддержка</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;О программе Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Узор фона</translation>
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
        <translation>Для этого слова в списке нет подсказки.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>В твоём списке меньше 2 слов. Чтобы играть, выбери список, в котором не меньше 2 слов.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>При скольких оставшихся попытках включать подсказки? (0 — без подсказок, при 10 они есть всегда)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Загадай тайное слово</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Время вышло.</translation>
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
            <numerusform>Осталась %n попытка</numerusform>
            <numerusform>Осталось %n попытки</numerusform>
            <numerusform>Осталось %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Осталось времени: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Ходит: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>Ошибок: %n из %1</numerusform>
            <numerusform>Ошибок: %n из %1</numerusform>
            <numerusform>Ошибок: %n из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, вкл.</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, выкл.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Ходит %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Осталось времени, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Тема без названия</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Введи слово и выбери его из списка:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>К сожалению, темы справки с номером %1 нет.</translation>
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
        <translation>Неверный формат файла (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>заголовок списка обрезан</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>список создан более новой версией этой программы</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>заголовок списка повреждён</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>классический список</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>список Unicode</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>список Unicode: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>список Unicode: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>символьная ссылка</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>файл, слишком большой для блокировки</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, процесс %2 на %3</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>программа</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>В %1 записей: %2; в списке слов может быть не больше %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Список слов не указан</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Список слов %1 нельзя открыть: это %2, а не файл. Он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Список слов %1 нельзя открыть: в нём больше %2 записей. Он оставлен без изменений.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Доступ запрещён (%1 не удалось сделать таким же закрытым, как список)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Список слов %1 занят другой программой (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 нельзя редактировать: его блокировка %2 — это %3, а не файл блокировки; удали %2, чтобы редактировать список</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 нельзя редактировать: его блокировку %2 оставила программа, которая больше не работает (%3), и она принадлежит пользователю %4, поэтому отсюда её не удалить; попроси %4 или администратора удалить её</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Список слов %1 нельзя открыть: %2. Он оставлен без изменений.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Команда %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Версия %1 для %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>К сожалению, справка недоступна: не удалось прочитать файл справки %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>К сожалению, справка недоступна: в файле справки %1 нет тем.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Слово:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Определение (подсказка, можно оставить пустым):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Играть командами, по очереди, слово за словом</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Число команд:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Команда %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>FIFO (именованный канал)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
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
        <translation>не обычный файл</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Слово, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Слово, %1. Определение, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 больше %2 байт: он не прочитан</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 не удалось ни прочитать как счёт, ни отложить в сторону</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Этот матч</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>С открытия этого списка</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Все игры с этим списком</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Чаще всего не угаданные слова</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Сколько раз</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Сбросить счёт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Список слов не открыт.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Список слов: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Победы: %1    Поражения: %2    Побед подряд: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Победы: %1    Поражения: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Прежний счёт этого списка не удалось прочитать; он сохранён в %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Не удалось сохранить счёт: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>этого списка</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Сбросить счёт и неугаданные слова %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Не удалось сбросить счёт: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Список слов, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>С открытия этого списка, побед %1, поражений %2, побед подряд %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Все игры с этим списком, побед %1, поражений %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Введи слово.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>В слове может быть не больше %1 символов.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>В определении может быть не больше %1 символов.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Этот текст нельзя сохранить в списке слов.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Файл настроек %1 — это %2, а не файл, поэтому он не прочитан. Игра запускается с настройками по умолчанию, и их изменения не сохранятся.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Виселица</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Не получилось</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Лицо с прямой линией рта</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>УВЫ!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ЗНАЧЕНИЕ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Списка слов %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 — это папка, а не список слов.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 — это %2, а не список слов.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Список слов %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>В списке слов %1 больше %2 записей — больше, чем может вместить список слов.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Пример списка слов %1 отсутствует.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Не удалось скопировать пример списка слов в %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Выбрана отмена.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Открыть пример списка, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Добро пожаловать в Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Добро пожаловать в Wendle Hangman! Сначала нужно открыть список слов. Выбери один из вариантов ниже.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Открыть пример списка, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Выбрать список слов</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Создать новый список</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Осталась %n секунда</numerusform>
            <numerusform>Осталось %n секунды</numerusform>
            <numerusform>Осталось %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Осталась %n минута</numerusform>
            <numerusform>Осталось %n минуты</numerusform>
            <numerusform>Осталось %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Список на языке принимает любой алфавит и слова до %1 букв: создайте его через «Создание нового списка слов» или командой hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>Слово «%1» нельзя сохранить в классическом списке слов: в нём есть %2, чего нет в Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>В слове «%1» букв: %2; в классическом списке слов помещаются слова не длиннее %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>в определении «%1» символов: %2; в классическом списке слов помещается не больше %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>в «%1» есть символ, недопустимый в Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>в слове «%1» букв: %2; в списке слов помещаются слова не длиннее %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>слово «%1» занимает больше %2 байт, которые список слов отводит под слово</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>в определении «%1» символов: %2; в списке слов помещается не больше %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>определение «%1» занимает больше %2 байт, которые список слов отводит под определение</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Неверный номер записи %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Слишком много записей: в %1 уже %2 записей, больше список слов вместить не может</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; уже записанное не удалось отменить: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 не пуст: он не может стать новым списком</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Нужно выбрать целевой список.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Нужно выбрать исходный список.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Исходный файл должен отличаться от целевого.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Целевой файл должен отличаться от исходного.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: добавлено в %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 уже есть в %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1: удалено из %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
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
        <translation>(без подсказки)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: ответы</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не удалось нарисовать страницы</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Печать списка слов</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Словарь: слова и их определения</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Задание: пропуски и подсказки, с ответами</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Все слова списка</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Слова, выбранные случайно</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Слова, которые класс чаще всего не угадывал</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Сколько:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Задание с пропусками или случайные слова получатся такими же снова с тем же номером; он печатается внизу листа.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Номер листа:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Просмотр…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Сохранить в PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Слова, выделенные в редакторе: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>список слов не открыт.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Не удаётся прочитать список слов: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Не удалось напечатать рабочий лист.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Файлы PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Сохранить рабочий лист в PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Рабочий лист сохранён как %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Подготовка страниц…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>В списке нет слов для рабочего листа.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Нет в списке: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>В редакторе не выделено ни одного слова.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Класс пока не ошибся ни в одном слове этого списка.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Для рабочего листа не выбрано ни одного слова.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>не удаётся записать %1; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>в %1 записей: %2; ещё %3 дали бы %4, а в списке слов может быть не больше %5; ничего не импортировано</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>не удалась запись в %1: %2; ничего не импортировано</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>не удалась запись в %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>в %1 записей: %2; в списке слов может быть не больше %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>запись %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, строка %2: %3; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>в %1 строк: %2; в списке слов может быть не больше %3 записей; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: нет слов для добавления</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: добавлено 1 слово как запись %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: добавлено %n слово как записи %2–%3</numerusform>
            <numerusform>%1: добавлено %n слова как записи %2–%3</numerusform>
            <numerusform>%1: добавлено %n слов как записи %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>не удаётся сжать %1: файл не найден</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>не сжат: %1 слишком длинный для списка слов</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>не сжат: %1, возможно, не список слов; с --force он всё равно сжимается</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>не сжат: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>при сохранении %1 возникла проблема (см. выше)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>слово пустое, поэтому импорт отклонил бы строку; не записано</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>перевод строки или табуляция в нём записывается как пробел</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>недопустимый UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>нет табуляции между словом и его определением</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>слово пустое</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 нельзя сохранить в списке слов (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>в слове «%1» символов: %2; помещается не больше %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>в определении «%1» символов: %2; помещается не больше %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>сущность «&amp;%1;» не определена в документе, а ничего вне его не читается</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>не документ kvtml: его корневой элемент &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>сущность «%1» должна читаться из «%2»; ничего вне документа не читается</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>ни у одного идентификатора нет локали «%1» (локали: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>перед записями нет идентификатора, который говорит, какой перевод является словом; укажи его с --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>в документе нет записей</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>ни у одной записи нет перевода с id «%1» (идентификаторы: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>запись %1: управляющий символ в ней записывается как пробел</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>запись %1: её переводы строк, табуляции или серии пробелов читаются из kvtml обратно как одиночные пробелы</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>запись %1: слово пустое; при импорте документа она пропускается</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>запись без id в строке %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>запись %1 (строка %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>в %1 байт: %2; документ kvtml больше %3 МБ не читается; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; ничего не импортировано</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>у неё нет перевода с id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>пропущено 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: нет слов для добавления: %2; ничего не импортировано</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: добавлено 1 слово как запись %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: добавлено %n слово как записи %2–%3; %4</numerusform>
            <numerusform>%1: добавлено %n слова как записи %2–%3; %4</numerusform>
            <numerusform>%1: добавлено %n слов как записи %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>запись %1: флаг %2 — ни 0 (действующая), ни -1 (удалённая); она считается действующей</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>записей: %1; в списке слов может быть не больше %2, поэтому игра его не откроет</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>использование: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>укажи --translation или --locale, но не оба</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>неизвестный параметр «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» требует значения; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» — недопустимый UTF-8; эта программа не может назвать такой файл (сначала переименуй его)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>неизвестная команда «%1»; см. hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 принимает целое число от %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>укажи только одно из --words, --random и --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>неизвестный вид «%1»; используй vocabulary или puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: было %n запись, стало %2; прежний список лежит в %3</numerusform>
            <numerusform>%1: было %n записи, стало %2; прежний список лежит в %3</numerusform>
            <numerusform>%1: было %n записей, стало %2; прежний список лежит в %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: записана %n запись из %2</numerusform>
            <numerusform>%1: записаны %n записи из %2</numerusform>
            <numerusform>%1: записано %n записей из %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>пропущено %1: неактивных %2, не подходит %n</numerusform>
            <numerusform>пропущено %1: неактивных %2, не подходят %n</numerusform>
            <numerusform>пропущено %1: неактивных %2, не подходят %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: не подходит %n из %2; ничего не импортировано (--skip-unfit добавляет остальные)</numerusform>
            <numerusform>%1: не подходят %n из %2; ничего не импортировано (--skip-unfit добавляет остальные)</numerusform>
            <numerusform>%1: не подходят %n из %2; ничего не импортировано (--skip-unfit добавляет остальные)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n записи</numerusform>
            <numerusform>%n записей</numerusform>
            <numerusform>%n записей</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>не удаётся загрузить модуль чтения kvtml: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>остаток в %n байт в конце: он считается записью %1</numerusform>
            <numerusform>остаток в %n байта в конце: он считается записью %1</numerusform>
            <numerusform>остаток в %n байт в конце: он считается записью %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>остаток в %n байт в конце: не запись; следующее добавленное слово запишется поверх него</numerusform>
            <numerusform>остаток в %n байта в конце: не запись; следующее добавленное слово запишется поверх него</numerusform>
            <numerusform>остаток в %n байт в конце: не запись; следующее добавленное слово запишется поверх него</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n запись, действующих: %1, удалённых: %2</numerusform>
            <numerusform>%n записи, действующих: %1, удалённых: %2</numerusform>
            <numerusform>%n записей, действующих: %1, удалённых: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не удаётся запустить %1: %2</translation>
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
        <translation>использование: hangman-words КОМАНДА АРГУМЕНТЫ

  list FILE          каждая запись: номер, действующая или удалённая, слово, определение (через табуляцию)
  export FILE        действующие записи как строки слово&lt;TAB&gt;определение; предупреждение для каждой
                     записи, которую строка не может передать точно (пустое слово пропускается)
  import [--language=L | --unicode] TEXT FILE
                     добавляет строки слово&lt;TAB&gt;определение из файла TEXT в UTF-8 в список FILE,
                     создавая его; строка, которая не подходит, останавливает импорт до того, как
                     что-либо записано (строки кончаются на LF, CRLF или CR)
                     Новый список — классический (Windows-1252, слова до 11 букв); с --language L (код
                     BCP 47: de, pt-BR) — список Unicode этого языка (любой алфавит, слова до 20 букв),
                     с --unicode — список без указанного языка. Список, в котором есть слова, сохраняет
                     свой вид
  convert [--language=L] LIST.DAT NEW.DAT
                     записывает действующие слова из LIST.DAT в новый список NEW.DAT другого вида:
                     классический список становится списком Unicode (языка L), список Unicode —
                     классическим; слово, которое не подходит, называется, и тогда ничего не
                     записывается
  check FILE         сообщает об остатке в конце, флагах кроме 0 и -1 и о более чем 32767 записях
  compact [--force] FILE
                     убирает удалённые записи, как это делает сохранение в игре; список в прежнем
                     виде попадает в DATABASE.BAK в рабочей папке; файл, в котором check находит
                     проблемы, не трогается, если не указан --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     добавляет действующие записи документа kvtml 2.0 (коллекции слов KDE): текст
                     перевода N или перевода с локалью L (--locale de берёт и de_AT, если ни один
                     перевод не просто de), по умолчанию перевода первого идентификатора, как
                     слово, его комментарий как определение; запись, которая не подходит,
                     останавливает импорт до того, как что-либо записано, если не указан
                     --skip-unfit, который добавляет остальные; каждая такая запись называется
                     Документы kvtml 1.0 тоже читаются. Новый список с --locale L — список Unicode языка
                     L, иначе классический
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     записывает действующие записи как документ kvtml 2.0 с заголовком T (по
                     умолчанию имя файла списка), его единственный идентификатор с локалью L (по
                     умолчанию en)
                     Коллекция из списка Unicode получает язык списка, если не указан --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     записывает рабочий лист списка в PDF на бумаге локали (Letter в Америке и на
                     Филиппинах, иначе A4) с заголовком T (по умолчанию имя списка без
                     расширения), на каждой странице строка для имени и даты. KIND vocabulary (по
                     умолчанию): таблица слов и их определений в порядке списка; KIND puzzle:
                     слова в перемешанном порядке, как пропуски для заполнения, с определениями
                     как подсказками, затем пронумерованные ответы в том же порядке. Слова — все
                     слова списка, или с --words названные (через запятую, регистр не важен;
                     слово, которого нет в списке, останавливает команду), с --random N случайных,
                     с --missed N слов, которые класс чаще всего не угадывал (из счёта игры).
                     У листа, составленного случайно, внизу есть номер: --seed с этим номером
                     снова даёт тот же лист. Выбор без слов останавливает команду

Параметр со значением задаётся как --name=ЗНАЧЕНИЕ или --name ЗНАЧЕНИЕ; «--» завершает параметры.

Вывод в UTF-8; классические списки хранятся в Windows-1252, списки Unicode в UTF-8. Код возврата: 0 готово, 1 ошибка или найдены проблемы,
2 неверный вызов.

Copyright (C) 2026 Larkspur. Свободная программа под лицензией GNU General Public License версии 3 или
более поздней (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); НИКАКИХ ГАРАНТИЙ.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (список, созданный с --language L или --unicode, принимает любой алфавит и слова до %1 букв)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml версии %1 не читается; читаются только версии 1.0 и 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«%1» — не код языка (вроде de, pt-BR или sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 — %2; --language и --unicode выбирают вид только нового списка (hangman-words convert делает список другого вида); ничего не импортировано</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 — %2: он станет классическим списком, у которого нет языка; уберите --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 уже существует; convert записывает новый список и не меняет другие</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n слово не подходит для нового списка (%2); ничего не записано</numerusform>
            <numerusform>%1: %n слова не подходят для нового списка (%2); ничего не записано</numerusform>
            <numerusform>%1: %n слов не подходят для нового списка (%2); ничего не записано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n слово из %2 (%3)</numerusform>
            <numerusform>%1: %n слова из %2 (%3)</numerusform>
            <numerusform>%1: %n слов из %2 (%3)</numerusform>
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
        <translation>использование: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           играть с этим списком слов вместо последнего; игра его запомнит
  --backups-in-data-folder
                     хранить резервные копии сохранённых списков в ~/.local/share/Hangman вместо
                     рабочей папки (так игру запускает меню рабочего стола)
  --help             показать этот текст
  --version          показать версию
</translation>
    </message>
</context>
</TS>
