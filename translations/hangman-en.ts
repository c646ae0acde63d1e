<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GuessSpeech</name>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n of %1 wrong guesses.</numerusform>
            <numerusform>%n of %1 wrong guesses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>blank</numerusform>
            <numerusform>%n blanks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform> in %n word</numerusform>
            <numerusform> in %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>New game, %n letter</numerusform>
            <numerusform>New game, %n letters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n guess left</numerusform>
            <numerusform>%n guesses left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n of %1 wrong guesses</numerusform>
            <numerusform>%n of %1 wrong guesses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n second left</numerusform>
            <numerusform>%n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n minute left</numerusform>
            <numerusform>%n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: added %n word as records %2 to %3</numerusform>
            <numerusform>%1: added %n words as records %2 to %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: %n record before, %2 after; the list as it was is in %3</numerusform>
            <numerusform>%1: %n records before, %2 after; the list as it was is in %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: wrote %n entry from %2</numerusform>
            <numerusform>%1: wrote %n entries from %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>skipped %1: %2 inactive, %n that does not fit</numerusform>
            <numerusform>skipped %1: %2 inactive, %n that do not fit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %n of %2 does not fit; nothing was imported (--skip-unfit adds the others)</numerusform>
            <numerusform>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: added %n word as records %2 to %3; %4</numerusform>
            <numerusform>%1: added %n words as records %2 to %3; %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>trailing fragment of %n byte: it counts as record %1</numerusform>
            <numerusform>trailing fragment of %n bytes: it counts as record %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>trailing fragment of %n byte: not a record; the next word added is written over it</numerusform>
            <numerusform>trailing fragment of %n bytes: not a record; the next word added is written over it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n record, %1 live, %2 deleted</numerusform>
            <numerusform>%n records, %1 live, %2 deleted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n word does not fit a %2; nothing was written</numerusform>
            <numerusform>%1: %n words do not fit a %2; nothing was written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %n word from %2, as a %3</numerusform>
            <numerusform>%1: %n words from %2, as a %3</numerusform>
        </translation>
    </message>
</context>
</TS>
