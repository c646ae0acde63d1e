<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Про Wendle Hangman</translation>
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
        <translation>Під час гри F2 називає слово, яким воно відкрите зараз, помилки та використані літери.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Слово не знайдено</translation>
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
        <translation>Визначення:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Визначення</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Додати до списку-джерела</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Додати до цільового списку</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Шибениця</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Вітаємо</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ВІТАЄМО!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ВИЗНАЧЕННЯ:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Рука з піднятим угору великим пальцем</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Введи назву нового файлу</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Потрібно ввести назву нового файлу.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 вже існує. Відкривається наявний файл.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Створення нового списку слів</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Ввести слова вручну</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Скопіювати слова з іншого списку</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Список певною мовою (будь-яка абетка, слова до 20 літер)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Мова списку</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 або %2. Вибрано, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Копіювання слів</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Відкрити список-&amp;джерело</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Відкрити &amp;цільовий список</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Список-джерело:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Цільовий список:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Звідки</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Куди</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Список-джерело</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Цільовий список</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Список-джерело, %1. Цільовий список, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Збігів немає.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1: вилучено.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1: змінено.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: додано до %2.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Завантажити список слів знову, яким він є зараз?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Список слів не відкрито. Спершу вибери його через «Файл &gt; Відкрити».</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Редактор списку слів</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Відкрити</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>&amp;Друк списку слів…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Список слів</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Список слів</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Визначення</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Помилка доступу до шляху або файлу (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Помилка введення-виведення пристрою (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Файл не знайдено (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>Доступ заборонено (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Неприпустимий виклик процедури або аргумент: у тексті є символ, якого не можна зберегти у списку слів</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Диск заповнено (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Неправильна назва або номер файлу: список слів не відкрито</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Помилка доступу до шляху або файлу (%1 — це %2, а не файл: його не відкрито)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Нічого не записано.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 змінено: інша програма замінила його після того, як його було відкрито тут.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 зник: інша програма вилучила або перемістила його після того, як його було відкрито тут.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 змінено: інша програма вкоротила його після того, як його було прочитано тут.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 змінено: інша програма записала в нього після того, як його було прочитано тут.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>Доступ заборонено (%1 зайнятий іншою програмою%2: тут його відкрито лише для гри)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Неприпустимий виклик процедури або аргумент: перше слово %1 починалося б так, як починається список певною мовою, і список уже не читався б таким, яким він є</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Файли даних (*.DAT)|*.DAT|Усі файли (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>Можна натиснути «Підказка».</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n прочерк</numerusform>
            <numerusform>%n прочерки</numerusform>
            <numerusform>%n прочерків</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>пробіл</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 уже називали.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Гри немає.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>Помилок: %n з %1.</numerusform>
            <numerusform>Помилок: %n з %1.</numerusform>
            <numerusform>Помилок: %n з %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> у %n слові</numerusform>
            <numerusform> у %n словах</numerusform>
            <numerusform> у %n словах</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Гри немає. У списку має бути щонайменше два слова.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Нова гра, %n літера</numerusform>
            <numerusform>Нова гра, %n літери</numerusform>
            <numerusform>Нова гра, %n літер</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Правильно, %1. Слово зараз, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Неправильно, %1. Слово зараз, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Слово зараз, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Неправильно, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Використані літери, %1.</translation>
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
        <translation>%1 представляє Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>Створити &amp;новий список слів</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>&amp;Вибрати список слів</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Почати гру &amp;знову</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>&amp;Показати слово</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Загадати &amp;таємне слово…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Рахунок…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Команди…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Новий &amp;матч</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>&amp;Обмеження часу</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Вимкнено</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 секунд</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 хвилина</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 хвилини</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 хвилини</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 хвилин</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Зв&amp;уки</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>Підк&amp;азки</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>&amp;Увімкнути підказки</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Коли показувати</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Увімкнути к&amp;лавіатуру</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>Літери з &amp;діакритикою вгадуються за простою літерою</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>&amp;Фарбувати правильні й неправильні літери</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Показувати, скільки спроб зали&amp;шилося</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>&amp;Редагувати список слів</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>&amp;Копіювати слова</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Повний екран</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Як грати</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Теми довідки</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>Техні&amp;чна підтримка</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>&amp;Про Wendle Hangman</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Візерунок тла</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>Підказка</translation>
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
        <translation>Для цього слова у списку немає підказки.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>У твоєму списку менше 2 слів. Щоб грати, вибери список, у якому щонайменше 2 слова.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>За скількох спроб, що лишилися, вмикати підказки? (0 — без підказок, при 10 вони є завжди)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Загадай таємне слово</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Час вийшов.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>Літера %1</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>Лишилася %n спроба</numerusform>
            <numerusform>Лишилося %n спроби</numerusform>
            <numerusform>Лишилося %n спроб</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Лишилося часу: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Хід: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>Помилок: %n з %1</numerusform>
            <numerusform>Помилок: %n з %1</numerusform>
            <numerusform>Помилок: %n з %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, увімк.</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, вимк.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Хід, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Лишилося часу, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Тема без назви</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключові слова</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Введи слово й вибери його зі списку:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Пошук</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>На жаль, теми довідки з номером %1 немає.</translation>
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
        <translation>Неправильний формат файлу (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>заголовок списку обрізано</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>список створено новішою версією цієї програми</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>заголовок списку пошкоджено</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>класичний список</translation>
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
        <translation>символьне посилання</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>файл, надто великий для блокування</translation>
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
        <translation>У %1 записів: %2; у списку слів може бути щонайбільше %3</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Список слів не вказано</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>Список слів %1 не можна відкрити: це %2, а не файл. Його залишено без змін.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>Список слів %1 не можна відкрити: у ньому більше ніж %2 записів. Його залишено без змін.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>Доступ заборонено (%1 не вдалося зробити таким самим закритим, як список)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>Список слів %1 зайнятий іншою програмою (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 не можна редагувати: його блокування %2 — це %3, а не файл блокування; вилучи %2, щоб редагувати список</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 не можна редагувати: його блокування %2 залишила програма, яка вже не працює (%3), і воно належить користувачеві %4, тому звідси його не вилучити; попроси %4 або адміністратора вилучити його</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>Список слів %1 не можна відкрити: %2. Його залишено без змін.</translation>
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
        <translation>Версія %1 для %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>На жаль, довідка недоступна: не вдалося прочитати файл довідки %1.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>На жаль, довідка недоступна: у файлі довідки %1 немає тем.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Слово:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Визначення (підказка, можна залишити порожнім):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Команди</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Грати командами, по черзі, слово за словом</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>&amp;Кількість команд:</translation>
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
        <translation>FIFO (іменований канал)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьний пристрій</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блоковий пристрій</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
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
        <translation>Слово, %1. Визначення, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1 більший за %2 байтів: його не прочитано</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 не вдалося ні прочитати як рахунок, ні відкласти вбік</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Цей матч</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Відколи відкрито цей список</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Усі ігри з цим списком</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>Слова, які найчастіше не вгадували</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Скільки разів</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Скинути рахунок</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Список слів не відкрито.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Список слів: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Перемоги: %1    Поразки: %2    Перемог поспіль: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Перемоги: %1    Поразки: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Попередній рахунок цього списку не вдалося прочитати; його збережено в %1.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Не вдалося зберегти рахунок: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>цього списку</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>Скинути рахунок і невгадані слова %1?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Не вдалося скинути рахунок: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Список слів, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Відколи відкрито цей список, перемог %1, поразок %2, перемог поспіль %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Усі ігри з цим списком, перемог %1, поразок %2.</translation>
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
        <translation>У слові може бути щонайбільше %1 символів.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>У визначенні може бути щонайбільше %1 символів.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Цей текст не можна зберегти у списку слів.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>Файл налаштувань %1 — це %2, а не файл, тому його не прочитано. Гра запускається з типовими налаштуваннями, і їхні зміни не збережуться.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Шибениця</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Не вийшло</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Обличчя з прямою лінією рота</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>ШКОДА!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>ВИЗНАЧЕННЯ:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>Списку слів %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 — це тека, а не список слів.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 — це %2, а не список слів.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>Список слів %1 не вдається прочитати.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>У списку слів %1 більше ніж %2 записів — більше, ніж може вмістити список слів.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>Зразка списку слів %1 немає.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Не вдалося скопіювати зразок списку слів до %1.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>Вибрано скасування.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Відкрити зразок списку слів, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Ласкаво просимо до Wendle Hangman</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Ласкаво просимо до Wendle Hangman! Спершу потрібно відкрити список слів. Вибери один із варіантів нижче.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Відкрити зразок списку слів, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Вибрати список слів</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Створити новий список</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>Лишилася %n секунда</numerusform>
            <numerusform>Лишилося %n секунди</numerusform>
            <numerusform>Лишилося %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>Лишилася %n хвилина</numerusform>
            <numerusform>Лишилося %n хвилини</numerusform>
            <numerusform>Лишилося %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Список певною мовою вміщує будь-яку абетку і слова до %1 літер: створіть такий у вікні «Створення нового списку слів» або командою hangman-words --language.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>«%1» не можна зберегти в класичному списку слів: у ньому є символ %2, якого немає у Windows-1252. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>у слові «%1» літер: %2; класичний список слів вміщує слова щонайбільше з %3. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>у визначенні «%1» символів: %2; класичний список слів вміщує щонайбільше %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>«%1» містить символ, який не є допустимим Unicode</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>у слові «%1» літер: %2; список слів вміщує слова щонайбільше з %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>«%1» займає більше ніж %2 байтів, які список слів відводить на слово</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>у визначенні «%1» символів: %2; список слів вміщує щонайбільше %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>визначення «%1» займає більше ніж %2 байтів, які список слів відводить на визначення</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Неправильний номер запису %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Забагато записів: у %1 уже %2 записів, більше список слів не вміщує</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; уже записане не вдалося скасувати: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 не порожній: він не може стати новим списком</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Потрібно вибрати цільовий список.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Потрібно вибрати список-джерело.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Файл-джерело має відрізнятися від цільового файлу.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Цільовий файл має відрізнятися від файлу-джерела.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1: додано до %2.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 уже є в %2.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1: вилучено з %2.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Аркуш %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(без підказки)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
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
        <translation>Визначення</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: відповіді</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>не вдалося намалювати сторінки</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Друк списку слів</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Робочий аркуш</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Словник: слова та їхні визначення</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Завдання: пропуски й підказки, з відповідями</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Усі слова списку</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Слова, вибрані випадково</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Слова, які клас найчастіше не вгадував</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Скільки:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Завдання з пропусками або випадкові слова вийдуть такими самими знову з тим самим номером; його надруковано внизу аркуша.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Номер аркуша:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Перегляд…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Зберегти як PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Слова, виділені в редакторі: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>список слів не відкрито.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Не вдається прочитати список слів: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Не вдалося надрукувати робочий аркуш.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>Файли PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Зберегти робочий аркуш як PDF</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Робочий аркуш збережено як %1.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Підготовка сторінок…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>У списку немає слів для робочого аркуша.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Немає у списку: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>У редакторі не виділено жодного слова.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Клас іще не помилився в жодному слові цього списку.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Для робочого аркуша не вибрано жодного слова.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>не вдається записати %1; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>у %1 записів: %2; ще %3 дали б %4, а у списку слів може бути щонайбільше %5; нічого не імпортовано</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>не вдався запис до %1: %2; нічого не імпортовано</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>не вдався запис до %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>у %1 записів: %2; у списку слів може бути щонайбільше %3</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>запис %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1, рядок %2: %3; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>у %1 рядків: %2; у списку слів може бути щонайбільше %3 записів; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: немає слів для додавання</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: додано 1 слово як запис %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: додано %n слово як записи %2–%3</numerusform>
            <numerusform>%1: додано %n слова як записи %2–%3</numerusform>
            <numerusform>%1: додано %n слів як записи %2–%3</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>не вдається стиснути %1: файл не знайдено</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>не стиснуто: %1 задовгий для списку слів</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>не стиснуто: %1, можливо, не список слів; з --force його однаково стиснуто</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>не стиснуто: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>під час збереження %1 виникла проблема (див. вище)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>слово порожнє, тому імпорт відхилив би рядок; не записано</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>розрив рядка чи табуляцію в ньому записано як пробіл</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>некоректний UTF-8</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>немає табуляції між словом і його визначенням</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>слово порожнє</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 не можна зберегти у списку слів (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>у слові «%1» символів: %2; вміщується щонайбільше %3</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>у визначенні «%1» символів: %2; вміщується щонайбільше %3</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>рядок %1, стовпець %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>сутність «&amp;%1;» не визначена в документі, а нічого поза ним не читається</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>не документ kvtml: його кореневий елемент &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>сутність «%1» має читатися з «%2»; нічого поза документом не читається</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>жоден ідентифікатор не має локалі «%1» (локалі: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>перед записами немає ідентифікатора, який каже, який переклад є словом; вкажи його через --translation</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>у документі немає записів</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>жоден запис не має перекладу з id «%1» (ідентифікатори: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>запис %1: керівний символ у ньому записано як пробіл</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>запис %1: його розриви рядків, табуляції чи послідовності пробілів читаються з kvtml назад як одиночні пробіли</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>запис %1: слово порожнє; під час імпорту документа його пропускають</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>запис без id у рядку %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>запис %1 (рядок %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>у %1 байтів: %2; документ kvtml понад %3 МБ не читається; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; нічого не імпортовано</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>у нього немає перекладу з id «%1»</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>пропущено 0</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: немає слів для додавання: %2; нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: додано 1 слово як запис %2; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: додано %n слово як записи %2–%3; %4</numerusform>
            <numerusform>%1: додано %n слова як записи %2–%3; %4</numerusform>
            <numerusform>%1: додано %n слів як записи %2–%3; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>запис %1: позначка %2 — ні 0 (чинний), ні -1 (вилучений); він вважається чинним</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>записів: %1; у списку слів може бути щонайбільше %2, тому гра його не відкриє</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>використання: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>вкажи --translation або --locale, але не обидва</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>невідомий параметр «%1»; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>«%1» потребує значення; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>«%1» — некоректний UTF-8; ця програма не може назвати такий файл (спершу перейменуй його)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>невідома команда «%1»; див. hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>бракує пам’яті</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 приймає ціле число від %2 до %3, а не «%4»</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>вкажи лише одне з --words, --random і --missed</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>невідомий вид «%1»; використовуй vocabulary або puzzle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: було %n запис, стало %2; попередній список лежить у %3</numerusform>
            <numerusform>%1: було %n записи, стало %2; попередній список лежить у %3</numerusform>
            <numerusform>%1: було %n записів, стало %2; попередній список лежить у %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: записано %n запис з %2</numerusform>
            <numerusform>%1: записано %n записи з %2</numerusform>
            <numerusform>%1: записано %n записів з %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>пропущено %1: неактивних %2, не підходить %n</numerusform>
            <numerusform>пропущено %1: неактивних %2, не підходять %n</numerusform>
            <numerusform>пропущено %1: неактивних %2, не підходять %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: не підходить %n з %2; нічого не імпортовано (--skip-unfit додає решту)</numerusform>
            <numerusform>%1: не підходять %n з %2; нічого не імпортовано (--skip-unfit додає решту)</numerusform>
            <numerusform>%1: не підходять %n з %2; нічого не імпортовано (--skip-unfit додає решту)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запису</numerusform>
            <numerusform>%n записів</numerusform>
            <numerusform>%n записів</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>не вдається завантажити модуль читання kvtml: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>залишок у %n байт наприкінці: він вважається записом %1</numerusform>
            <numerusform>залишок у %n байти наприкінці: він вважається записом %1</numerusform>
            <numerusform>залишок у %n байтів наприкінці: він вважається записом %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>залишок у %n байт наприкінці: не запис; наступне додане слово запишеться поверх нього</numerusform>
            <numerusform>залишок у %n байти наприкінці: не запис; наступне додане слово запишеться поверх нього</numerusform>
            <numerusform>залишок у %n байтів наприкінці: не запис; наступне додане слово запишеться поверх нього</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n запис, чинних: %1, вилучених: %2</numerusform>
            <numerusform>%n записи, чинних: %1, вилучених: %2</numerusform>
            <numerusform>%n записів, чинних: %1, вилучених: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>не вдається запустити %1: %2</translation>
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
        <translation>використання: hangman-words КОМАНДА АРГУМЕНТИ

  list FILE          кожен запис: номер, чинний чи вилучений, слово, визначення (через табуляцію)
  export FILE        чинні записи як рядки слово&lt;TAB&gt;визначення; попередження для кожного запису,
                     якого рядок не може передати точно (порожнє слово пропускається)
  import [--language=L | --unicode] TEXT FILE
                     додає рядки слово&lt;TAB&gt;визначення з файлу TEXT в UTF-8 до списку FILE,
                     створюючи його; рядок, що не підходить, зупиняє імпорт, перш ніж щось
                     записано (рядки закінчуються на LF, CRLF або CR)
                     Новий список — класичний (Windows-1252, слова до 11 літер); з --language L
                     (тег BCP 47: de, pt-BR) — список Unicode цієї мови (будь-яка абетка, слова
                     до 20 літер), з --unicode — список без зазначеної мови.
                     Список, у якому вже є слова, зберігає свій вид
  convert [--language=L] LIST.DAT NEW.DAT
                     записує чинні слова LIST.DAT до нового списку NEW.DAT іншого виду: класичний
                     список стає списком Unicode (мови L), список Unicode — класичним; слово, що
                     не підходить, називається, і тоді нічого не записується
  check FILE         повідомляє про залишок наприкінці, позначки, крім 0 і -1, і понад 32767 записів
  compact [--force] FILE
                     прибирає вилучені записи, як це робить збереження в грі; список у попередньому
                     вигляді потрапляє до DATABASE.BAK у робочій теці; файл, у якому check знаходить
                     проблеми, не змінюється, якщо не вказано --force
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     додає чинні записи документа kvtml 2.0 (збірки слів KDE): текст перекладу N
                     або перекладу з локаллю L (--locale de бере й de_AT, якщо жоден переклад не
                     просто de), типово — першого ідентифікатора, як слово, його коментар як
                     визначення; запис, що не підходить, зупиняє імпорт, перш ніж щось записано,
                     якщо не вказано --skip-unfit, який додає решту; кожен такий запис називається
                     Документи kvtml 1.0 теж читаються. Новий список — список Unicode мови L
                     з --locale L, інакше класичний
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     записує чинні записи як документ kvtml 2.0 із заголовком T (типово назва
                     файлу списку), його єдиний ідентифікатор з локаллю L (типово en)
                     Збірка зі списку Unicode має мову списку, якщо не вказано --locale
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     записує робочий аркуш списку в PDF на папері локалі (Letter в Америці та на
                     Філіппінах, інакше A4) із заголовком T (типово назва списку без розширення),
                     на кожній сторінці рядок для імені й дати. KIND vocabulary (типово): таблиця
                     слів і їхніх визначень у порядку списку; KIND puzzle: слова в перемішаному
                     порядку, як пропуски для заповнення з визначеннями як підказками, далі
                     пронумеровані відповіді в тому самому порядку. Слова — усі слова списку, або
                     з --words названі (через кому, регістр неважливий; слово, якого немає у
                     списку, зупиняє команду), з --random N випадкових, з --missed N слів, які клас
                     найчастіше не вгадував (з рахунку гри). Аркуш, складений випадково, має внизу
                     номер: --seed з цим номером знову дає той самий аркуш. Вибір без слів зупиняє
                     команду

Параметр зі значенням задається як --name=ЗНАЧЕННЯ або --name ЗНАЧЕННЯ; «--» завершує параметри.

Виведення в UTF-8; класичні списки зберігаються в Windows-1252, списки Unicode — в UTF-8. Код повернення:
0 готово, 1 помилка або знайдено проблеми, 2 неправильний виклик.

Copyright (C) 2026 Larkspur. Вільна програма за ліцензією GNU General Public License версії 3 або
новішої (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); ЖОДНИХ ГАРАНТІЙ.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (список, створений з --language L або --unicode, вміщує будь-яку абетку і слова до %1 літер)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml версії %1 не читається; читаються лише версії 1.0 і 2.0</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>«%1» — не мовний тег (як-от de, pt-BR чи sr-Latn)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 — це %2; --language і --unicode вибирають лише вид нового списку (hangman-words convert створює список іншого виду); нічого не імпортовано</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 — це %2: він стане класичним списком, який не має мови; не вказуйте --language</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 уже існує; convert записує новий список і не змінює жодного іншого</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n слово не вміщується в %2; нічого не записано</numerusform>
            <numerusform>%1: %n слова не вміщуються в %2; нічого не записано</numerusform>
            <numerusform>%1: %n слів не вміщуються в %2; нічого не записано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n слово з %2, як %3</numerusform>
            <numerusform>%1: %n слова з %2, як %3</numerusform>
            <numerusform>%1: %n слів з %2, як %3</numerusform>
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
        <translation>використання: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           грати з цим списком слів замість останнього; гра його запам’ятає
  --backups-in-data-folder
                     зберігати резервні копії збережених списків у ~/.local/share/Hangman замість
                     робочої теки (так гру запускає меню стільниці)
  --help             показати цей текст
  --version          показати версію
</translation>
    </message>
</context>
</TS>
