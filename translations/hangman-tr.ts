<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Wendle Hangman</source>
        <translation>Wendle Hangman hakkında</translation>
    </message>
    <message>
        <source>Wendle Hangman icon</source>
        <translation>Wendle Hangman simgesi</translation>
    </message>
    <message>
        <source>e-mail: hi@larkspur.example</source>
        <translation>Posta: hi@larkspur.example</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1</source>
        <translation>Copyright © 2026 %1</translation>
    </message>
    <message>
        <source>During a game, F2 says the word so far, the wrong guesses and the letters used.</source>
        <translation>Oyun sırasında F2, kelimenin şimdiye kadarki hâlini, yanlış tahminleri ve kullanılan harfleri söyler.</translation>
    </message>
</context>
<context>
    <name>AddToDatabase</name>
    <message>
        <source>Word Not Found</source>
        <translation>Kelime bulunamadı</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Kelime:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Definition:</source>
        <translation>Tanım:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>Add to source word list</source>
        <translation>Kaynak listeye ekle</translation>
    </message>
    <message>
        <source>Add to destination word list</source>
        <translation>Hedef listeye ekle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>Congrats</name>
    <message>
        <source>Hangman</source>
        <translation>Adam Asmaca</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Tebrikler</translation>
    </message>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>TEBRİKLER!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>KELİME:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>TANIM:</translation>
    </message>
    <message>
        <source>A hand giving the thumbs-up</source>
        <translation>Başparmağı yukarıda bir el</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Yeni dosya için bir ad gir</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Yeni dosya için bir ad girmelisin.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 zaten var. Var olan dosya açılıyor.</translation>
    </message>
    <message>
        <source>Create a New Word List</source>
        <translation>Yeni Kelime Listesi Oluştur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Kelimeleri yazarak</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Başka bir listeden kelime aktararak</translation>
    </message>
    <message>
        <source>A list in a language (any alphabet, words up to 20 letters)</source>
        <translation>Bir dilde liste (her alfabe, en çok 20 harfli kelimeler)</translation>
    </message>
    <message>
        <source>The list&apos;s language</source>
        <translation>Listenin dili</translation>
    </message>
    <message>
        <source>%1, or %2. Chosen, %3.</source>
        <translation>%1 ya da %2. Seçilen, %3.</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Kelime Aktarma</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Kaynak listeyi aç</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Hedef listeyi aç</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Kaynak liste:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Hedef liste:</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Asıl</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Source word list</source>
        <translation>Kaynak liste</translation>
    </message>
    <message>
        <source>Destination word list</source>
        <translation>Hedef liste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Source word list, %1. Destination word list, %2.</source>
        <translation>Kaynak liste, %1. Hedef liste, %2.</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>No match.</source>
        <translation>Eşleşme yok.</translation>
    </message>
    <message>
        <source>%1 deleted.</source>
        <translation>%1 silindi.</translation>
    </message>
    <message>
        <source>%1 changed.</source>
        <translation>%1 değiştirildi.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1, %2 listesine eklendi.</translation>
    </message>
    <message>
        <source>Load the word list again, as it is now?</source>
        <translation>Kelime listesi şimdiki hâliyle yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>No word list is open. Choose one with File &gt; Open first.</source>
        <translation>Açık kelime listesi yok. Önce Dosya &gt; Aç ile bir liste seç.</translation>
    </message>
    <message>
        <source>Word List Editor</source>
        <translation>Kelime Listesi Düzenleyici</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>&amp;Print Word List…</source>
        <translation>Kelime listesini &amp;yazdır…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Kelime listesi</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Kelime Listesi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Path/File access error (%1)</source>
        <translation>Yol/dosya erişim hatası (%1)</translation>
    </message>
    <message>
        <source>Device I/O error (%1)</source>
        <translation>Aygıt giriş/çıkış hatası (%1)</translation>
    </message>
    <message>
        <source>File not found (%1)</source>
        <translation>Dosya bulunamadı (%1)</translation>
    </message>
    <message>
        <source>Permission denied (%1)</source>
        <translation>İzin reddedildi (%1)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the text holds a character a word list cannot store</source>
        <translation>Geçersiz yordam çağrısı ya da bağımsız değişken: metinde bir kelime listesinin saklayamayacağı bir karakter var</translation>
    </message>
    <message>
        <source>Disk full (%1)</source>
        <translation>Disk dolu (%1)</translation>
    </message>
    <message>
        <source>Bad file name or number: the word list is not open</source>
        <translation>Hatalı dosya adı ya da numarası: kelime listesi açık değil</translation>
    </message>
    <message>
        <source>Path/File access error (%1 is %2, not a file: it was not opened)</source>
        <translation>Yol/dosya erişim hatası (%1 bir dosya değil, %2: açılmadı)</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>%1 has changed: another program replaced it after it was opened here.</source>
        <translation>%1 değişti: burada açıldıktan sonra başka bir program onu değiştirdi.</translation>
    </message>
    <message>
        <source>%1 is gone: another program deleted or moved it after it was opened here.</source>
        <translation>%1 yok: burada açıldıktan sonra başka bir program onu sildi ya da taşıdı.</translation>
    </message>
    <message>
        <source>%1 has changed: another program shortened it after it was read here.</source>
        <translation>%1 değişti: burada okunduktan sonra başka bir program onu kısalttı.</translation>
    </message>
    <message>
        <source>%1 has changed: another program wrote to it after it was read here.</source>
        <translation>%1 değişti: burada okunduktan sonra başka bir program ona yazdı.</translation>
    </message>
    <message>
        <source>Permission denied (%1 is in use by another program%2: it is open here for playing only)</source>
        <translation>İzin reddedildi (%1 başka bir program tarafından kullanılıyor%2: burada yalnızca oynamak için açık)</translation>
    </message>
    <message>
        <source>Invalid procedure call or argument: the first word of %1 would begin as a list in a language does, and the list would no longer read as it is</source>
        <translation>Geçersiz yordam çağrısı ya da bağımsız değişken: %1 içindeki ilk kelime, bir dildeki listenin başladığı gibi başlardı ve liste artık olduğu gibi okunamazdı</translation>
    </message>
</context>
<context>
    <name>FileDialogService</name>
    <message>
        <source>Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*</source>
        <translation>Veri dosyaları (*.DAT)|*.DAT|Tüm dosyalar (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>GuessSpeech</name>
    <message>
        <source>Show Hint is available.</source>
        <translation>İpucu Göster kullanılabilir.</translation>
    </message>
    <message numerus="yes">
        <source>%n blanks</source>
        <translation>
            <numerusform>%n boş yer</numerusform>
        </translation>
    </message>
    <message>
        <source>gap</source>
        <translation>boşluk</translation>
    </message>
    <message>
        <source>%1 is already used.</source>
        <translation>%1 zaten kullanıldı.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>No game.</source>
        <translation>Oyun yok.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses.</source>
        <translation>
            <numerusform>%n / %1 yanlış tahmin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> in %n words</source>
        <translation>
            <numerusform>, %n kelime</numerusform>
        </translation>
    </message>
    <message>
        <source>No game. The list needs at least two words.</source>
        <translation>Oyun yok. Listede en az iki kelime olmalı.</translation>
    </message>
    <message numerus="yes">
        <source>New game, %n letters</source>
        <translation>
            <numerusform>Yeni oyun, %n harf</numerusform>
        </translation>
    </message>
    <message>
        <source>Right, %1. Word so far, %2. </source>
        <translation>Doğru, %1. Kelime şimdilik, %2. </translation>
    </message>
    <message>
        <source>Wrong, %1. Word so far, %2. </source>
        <translation>Yanlış, %1. Kelime şimdilik, %2. </translation>
    </message>
    <message>
        <source>Word so far, %1. </source>
        <translation>Kelime şimdilik, %1. </translation>
    </message>
    <message>
        <source>Wrong, %1.</source>
        <translation>Yanlış, %1.</translation>
    </message>
    <message>
        <source>Letters used, %1.</source>
        <translation>Kullanılan harfler, %1.</translation>
    </message>
</context>
<context>
    <name>HMTitlePage</name>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>%1 presents Wendle Hangman</source>
        <translation>%1 sunar: Wendle Hangman</translation>
    </message>
</context>
<context>
    <name>Hangman</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Create New Word List</source>
        <translation>&amp;Yeni kelime listesi oluştur</translation>
    </message>
    <message>
        <source>&amp;Select Word List</source>
        <translation>Kelime listesi &amp;seç</translation>
    </message>
    <message>
        <source>&amp;Restart Game</source>
        <translation>Oyunu yeniden &amp;başlat</translation>
    </message>
    <message>
        <source>Re&amp;veal Word</source>
        <translation>Kelimeyi &amp;göster</translation>
    </message>
    <message>
        <source>Enter a Secret &amp;Word…</source>
        <translation>Gizli bir &amp;kelime gir…</translation>
    </message>
    <message>
        <source>Sc&amp;ores…</source>
        <translation>&amp;Puan durumu…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Takımlar…</translation>
    </message>
    <message>
        <source>New &amp;Match</source>
        <translation>Yeni &amp;maç</translation>
    </message>
    <message>
        <source>T&amp;ime Limit</source>
        <translation>Sü&amp;re sınırı</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Kapalı</translation>
    </message>
    <message>
        <source>3&amp;0 Seconds</source>
        <translation>3&amp;0 saniye</translation>
    </message>
    <message>
        <source>&amp;1 Minute</source>
        <translation>&amp;1 dakika</translation>
    </message>
    <message>
        <source>&amp;2 Minutes</source>
        <translation>&amp;2 dakika</translation>
    </message>
    <message>
        <source>&amp;3 Minutes</source>
        <translation>&amp;3 dakika</translation>
    </message>
    <message>
        <source>&amp;5 Minutes</source>
        <translation>&amp;5 dakika</translation>
    </message>
    <message>
        <source>Sou&amp;nds</source>
        <translation>Ses&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Hints</source>
        <translation>İp&amp;uçları</translation>
    </message>
    <message>
        <source>&amp;Enable Hints</source>
        <translation>İpuçlarını &amp;aç</translation>
    </message>
    <message>
        <source>&amp;When Shown</source>
        <translation>&amp;Ne zaman gösterilsin</translation>
    </message>
    <message>
        <source>Enable &amp;Keyboard</source>
        <translation>Kla&amp;vyeyi aç</translation>
    </message>
    <message>
        <source>&amp;Accented letters are guessed with their plain letter</source>
        <translation>&amp;Aksanlı harfler düz harfleriyle tahmin edilir</translation>
    </message>
    <message>
        <source>Colour Right and Wrong &amp;Letters</source>
        <translation>Doğru ve yanlış harfleri re&amp;nklendir</translation>
    </message>
    <message>
        <source>Show &amp;Guesses Left</source>
        <translation>Kalan ta&amp;hminleri göster</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzen</translation>
    </message>
    <message>
        <source>&amp;Edit Word List</source>
        <translation>Kelime listesini &amp;düzenle</translation>
    </message>
    <message>
        <source>&amp;Transfer Words </source>
        <translation>Kelimeleri &amp;aktar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Tam ekran</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>How To &amp;Play </source>
        <translation>&amp;Nasıl oynanır</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Yardım &amp;konuları</translation>
    </message>
    <message>
        <source>Technical &amp;Support</source>
        <translation>&amp;Teknik destek</translation>
    </message>
    <message>
        <source>&amp;About Wendle Hangman</source>
        <translation>Wendle Hangman &amp;hakkında</translation>
    </message>
    <message>
        <source>Background pattern</source>
        <translation>Arka plan deseni</translation>
    </message>
    <message>
        <source>Show Hint</source>
        <translation>İpucu Göster</translation>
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
        <translation>Listede bu kelime için ipucu yok.</translation>
    </message>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Kelime listende 2&apos;den az kelime var. Oynamak için en az 2 kelimesi olan bir liste seçmelisin.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Kaç tahmin kaldığında ipuçları açılsın? (0 ipuçlarını kapatır, 10&apos;da hep açıktır)</translation>
    </message>
    <message>
        <source>Enter a Secret Word</source>
        <translation>Gizli bir kelime gir</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Süre doldu.</translation>
    </message>
</context>
<context>
    <name>HangmanWindow</name>
    <message>
        <source>Letter %1</source>
        <translation>%1 harfi</translation>
    </message>
    <message numerus="yes">
        <source>%n guesses left</source>
        <translation>
            <numerusform>%n tahmin kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Kalan süre: %1</translation>
    </message>
    <message>
        <source>Turn: %1</source>
        <translation>Sıra: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 wrong guesses</source>
        <translation>
            <numerusform>%n / %1 yanlış tahmin</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, on</source>
        <translation>%1, açık</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, kapalı</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn, %1</source>
        <translation>Sıra, %1</translation>
    </message>
    <message>
        <source>Time left, %1</source>
        <translation>Kalan süre, %1</translation>
    </message>
</context>
<context>
    <name>HelpFile</name>
    <message>
        <source>Untitled topic</source>
        <translation>Başlıksız konu</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Anahtar kelimeler</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>&amp;Type a word, then choose it from the list:</source>
        <translation>&amp;Bir kelime yaz, sonra listeden seç:</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçin&amp;dekiler</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Sorry, there is no help topic number %1.</source>
        <translation>Maalesef %1 numaralı bir yardım konusu yok.</translation>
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
        <translation>Hatalı dosya biçimi (%1)</translation>
    </message>
    <message>
        <source>the list&apos;s header is cut short</source>
        <translation>listenin başlığı yarıda kesilmiş</translation>
    </message>
    <message>
        <source>the list was made by a later version of this program</source>
        <translation>liste bu programın daha yeni bir sürümüyle yapılmış</translation>
    </message>
    <message>
        <source>the list&apos;s header is damaged</source>
        <translation>listenin başlığı bozuk</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>classic list</source>
        <translation>klasik liste</translation>
    </message>
    <message>
        <source>Unicode list</source>
        <translation>Unicode listesi</translation>
    </message>
    <message>
        <source>Unicode list: %1</source>
        <translation>Unicode listesi: %1</translation>
    </message>
    <message>
        <source>Unicode list: %1 (%2)</source>
        <translation>Unicode listesi: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ListLock</name>
    <message>
        <source>a symbolic link</source>
        <translation>sembolik bağlantı</translation>
    </message>
    <message>
        <source>a file far too large for a lock</source>
        <translation>kilit için fazlasıyla büyük bir dosya</translation>
    </message>
</context>
<context>
    <name>ListState</name>
    <message>
        <source>%1, process %2 on %3</source>
        <translation>%1, %3 üzerinde %2 numaralı süreç</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>bir program</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 içinde %2 kayıt var; bir kelime listesi en çok %3 kayıt tutar</translation>
    </message>
    <message>
        <source>No word list is named</source>
        <translation>Kelime listesi belirtilmedi</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it is %2, not a file. It has been left as it is.</source>
        <translation>%1 kelime listesi açılamıyor: bir dosya değil, %2. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: it has more than %2 records. It has been left as it is.</source>
        <translation>%1 kelime listesi açılamıyor: %2 kayıttan fazlası var. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Permission denied (%1 could not be made as private as the list)</source>
        <translation>İzin reddedildi (%1, liste kadar gizli yapılamadı)</translation>
    </message>
    <message>
        <source>The word list %1 is in use by another program (%2).<byte value="xd"/>It is open here for playing only: its words cannot be added, changed or deleted here until that program has closed it.<byte value="xd"/>If that program is no longer running, delete %3 and open the list again.</source>
        <translation>%1 kelime listesi başka bir program tarafından kullanılıyor (%2).</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The list is open here for playing only.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 is %3, not a lock file; remove %2 to edit the list</source>
        <translation>%1 düzenlenemiyor: %2 kilidi bir kilit dosyası değil, %3; listeyi düzenlemek için %2 dosyasını kaldır</translation>
    </message>
    <message>
        <source>%1 cannot be edited: its lock %2 was left by a program that is no longer running (%3), and it belongs to the user %4, so it cannot be removed from here; ask %4 or an administrator to delete it</source>
        <translation>%1 düzenlenemiyor: %2 kilidi artık çalışmayan bir programdan kaldı (%3) ve %4 kullanıcısına ait, bu yüzden buradan kaldırılamaz; silmesini %4 kullanıcısından ya da bir yöneticiden iste</translation>
    </message>
    <message>
        <source>The word list %1 cannot be opened: %2. It has been left as it is.</source>
        <translation>%1 kelime listesi açılamıyor: %2. Olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Team %1</source>
        <translation>Takım %1</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>%2 için sürüm %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sorry, help is not available: the help file %1 could not be read.</source>
        <translation>Maalesef yardım kullanılamıyor: %1 yardım dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Sorry, help is not available: the help file %1 holds no help topics.</source>
        <translation>Maalesef yardım kullanılamıyor: %1 yardım dosyasında hiç yardım konusu yok.</translation>
    </message>
</context>
<context>
    <name>QtInputBox</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Kelime:</translation>
    </message>
    <message>
        <source>Definition (the hint, may be left empty):</source>
        <translation>Tanım (ipucu, boş bırakılabilir):</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Takımlar</translation>
    </message>
    <message>
        <source>&amp;Play in teams, taking turns word by word</source>
        <translation>&amp;Takımlar hâlinde, sırayla kelime kelime oyna</translation>
    </message>
    <message>
        <source>&amp;Number of teams:</source>
        <translation>Takım &amp;sayısı:</translation>
    </message>
    <message>
        <source>Team %1:</source>
        <translation>Takım %1:</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a FIFO (a named pipe)</source>
        <translation>bir FIFO (adlandırılmış boru)</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bir blok aygıtı</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>The word, %1</source>
        <translation>Kelime, %1</translation>
    </message>
    <message>
        <source>The word, %1. Definition, %2</source>
        <translation>Kelime, %1. Tanım, %2</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>%1 is longer than %2 bytes: it was not read</source>
        <translation>%1, %2 bayttan uzun: okunmadı</translation>
    </message>
</context>
<context>
    <name>ScoreBook</name>
    <message>
        <source>%1 could not be read as scores, nor moved aside</source>
        <translation>%1 ne puan olarak okunabildi ne de kenara taşınabildi</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
</context>
<context>
    <name>ScoresWindow</name>
    <message>
        <source>Scores</source>
        <translation>Puan Durumu</translation>
    </message>
    <message>
        <source>This match</source>
        <translation>Bu maç</translation>
    </message>
    <message>
        <source>Since this list was opened</source>
        <translation>Bu liste açıldığından beri</translation>
    </message>
    <message>
        <source>All games with this list</source>
        <translation>Bu listeyle oynanan tüm oyunlar</translation>
    </message>
    <message>
        <source>Words missed most often</source>
        <translation>En sık bilinemeyen kelimeler</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Kaç kez</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Puanları Sıfırla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No word list is open.</source>
        <translation>Açık kelime listesi yok.</translation>
    </message>
    <message>
        <source>Word list: %1</source>
        <translation>Kelime listesi: %1</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2    Wins in a row: %3</source>
        <translation>Kazanma: %1    Kaybetme: %2    Üst üste kazanma: %3</translation>
    </message>
    <message>
        <source>Wins: %1    Losses: %2</source>
        <translation>Kazanma: %1    Kaybetme: %2</translation>
    </message>
    <message>
        <source>Earlier scores of this list could not be read; they are kept in %1.</source>
        <translation>Bu listenin önceki puanları okunamadı; %1 içinde saklanıyor.</translation>
    </message>
    <message>
        <source>The scores could not be kept: %1</source>
        <translation>Puanlar saklanamadı: %1</translation>
    </message>
    <message>
        <source>this list</source>
        <translation>bu liste</translation>
    </message>
    <message>
        <source>Clear the scores and the missed words of %1?</source>
        <translation>%1 için puanlar ve bilinemeyen kelimeler sıfırlansın mı?</translation>
    </message>
    <message>
        <source>The scores could not be cleared: %1</source>
        <translation>Puanlar sıfırlanamadı: %1</translation>
    </message>
    <message>
        <source>Word list, %1.</source>
        <translation>Kelime listesi, %1.</translation>
    </message>
    <message>
        <source>Since this list was opened, wins %1, losses %2, wins in a row %3.</source>
        <translation>Bu liste açıldığından beri, kazanma %1, kaybetme %2, üst üste kazanma %3.</translation>
    </message>
    <message>
        <source>All games with this list, wins %1, losses %2.</source>
        <translation>Bu listeyle oynanan tüm oyunlar, kazanma %1, kaybetme %2.</translation>
    </message>
</context>
<context>
    <name>SecretWord</name>
    <message>
        <source>Type a word.</source>
        <translation>Bir kelime yaz.</translation>
    </message>
    <message>
        <source>A word has at most %1 characters.</source>
        <translation>Bir kelime en çok %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>A definition has at most %1 characters.</source>
        <translation>Bir tanım en çok %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>A word list cannot hold this text.</source>
        <translation>Bu metin bir kelime listesinde saklanamaz.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 is %2, not a file, so it was not read. The game starts with its default settings, and changes to them will not be kept.</source>
        <translation>%1 ayar dosyası bir dosya değil, %2; bu yüzden okunmadı. Oyun varsayılan ayarlarla başlıyor ve ayarlarda yapılan değişiklikler saklanmayacak.</translation>
    </message>
</context>
<context>
    <name>Sorry</name>
    <message>
        <source>Hangman</source>
        <translation>Adam Asmaca</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Olmadı</translation>
    </message>
    <message>
        <source>A face with a straight mouth</source>
        <translation>Ağzı düz bir yüz</translation>
    </message>
    <message>
        <source>SORRY !</source>
        <translation>OLMADI!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <translation>KELİME:</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <translation>TANIM:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>StartingList</name>
    <message>
        <source>The word list %1 does not exist.</source>
        <translation>%1 kelime listesi yok.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list.</source>
        <translation>%1 bir klasör, kelime listesi değil.</translation>
    </message>
    <message>
        <source>%1 is %2, not a word list.</source>
        <translation>%1 bir kelime listesi değil, %2.</translation>
    </message>
    <message>
        <source>The word list %1 cannot be read.</source>
        <translation>%1 kelime listesi okunamıyor.</translation>
    </message>
    <message>
        <source>The word list %1 has more than %2 records, more than a word list can hold.</source>
        <translation>%1 kelime listesinde %2 kayıttan fazlası var; bu, bir kelime listesinin tutabileceğinden fazla.</translation>
    </message>
    <message>
        <source>The sample word list %1 is missing.</source>
        <translation>%1 örnek kelime listesi eksik.</translation>
    </message>
    <message>
        <source>The sample word list could not be copied to %1.</source>
        <translation>Örnek kelime listesi %1 konumuna kopyalanamadı.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Cancel was selected.</source>
        <translation>İptal seçildi.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <translation>Örnek kelime listesini aç, %1</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman</source>
        <translation>Wendle Hangman&apos;e hoş geldin</translation>
    </message>
    <message>
        <source>Welcome to Wendle Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Wendle Hangman&apos;e hoş geldin. Başlamadan önce bir kelime listesi açmalısın. Aşağıdan bir seçenek seç.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Örnek kelime listesini aç, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Bir kelime listesi seç</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Yeni kelime listesi oluştur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>WordCountdown</name>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>%n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left</source>
        <translation>
            <numerusform>%n dakika kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordFit</name>
    <message>
        <source>A list in a language holds any alphabet and words of up to %1 letters: make one with Create a New Word List, or with hangman-words --language.</source>
        <translation>Bir dildeki liste her alfabeyi ve en çok %1 harfli kelimeleri alır: &quot;Yeni Kelime Listesi Oluştur&quot; ile ya da hangman-words --language ile bir tane oluşturun.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored in a classic word list: it holds %2, which Windows-1252 lacks. %3</source>
        <translation>&quot;%1&quot; klasik bir kelime listesinde saklanamaz: Windows-1252&apos;de bulunmayan %2 karakterini içeriyor. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a classic word list holds words of at most %3. %4</source>
        <translation>&quot;%1&quot; kelimesi %2 harf; klasik bir kelime listesi en çok %3 harfli kelimeleri alır. %4</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a classic word list holds at most %3</source>
        <translation>&quot;%1&quot; kelimesinin tanımı %2 karakter; klasik bir kelime listesi en çok %3 karakter alır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a character that is not valid Unicode</source>
        <translation>&quot;%1&quot; geçerli Unicode olmayan bir karakter içeriyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has %2 letters; a word list holds words of at most %3</source>
        <translation>&quot;%1&quot; kelimesi %2 harf; bir kelime listesi en çok %3 harfli kelimeleri alır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes more than the %2 bytes a word list stores for a word</source>
        <translation>&quot;%1&quot;, bir kelime listesinin bir kelimeye ayırdığı %2 bayttan fazlasını tutuyor</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; a word list holds at most %3</source>
        <translation>&quot;%1&quot; kelimesinin tanımı %2 karakter; bir kelime listesi en çok %3 karakter alır</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; takes more than the %2 bytes a word list stores for a definition</source>
        <translation>&quot;%1&quot; kelimesinin tanımı, bir kelime listesinin bir tanıma ayırdığı %2 bayttan fazlasını tutuyor</translation>
    </message>
</context>
<context>
    <name>WordListFile</name>
    <message>
        <source>Bad record number %1</source>
        <translation>Hatalı kayıt numarası %1</translation>
    </message>
    <message>
        <source>Too many records: %1 holds %2 records, the most a word list can hold</source>
        <translation>Çok fazla kayıt: %1 içinde %2 kayıt var, bu bir kelime listesinin tutabileceği en çok sayı</translation>
    </message>
    <message>
        <source>; the records already written could not be taken back: %1</source>
        <translation>; önceden yazılan kayıtlar geri alınamadı: %1</translation>
    </message>
    <message>
        <source>%1 is not empty: it cannot become a new list</source>
        <translation>%1 boş değil: yeni bir liste olamaz</translation>
    </message>
</context>
<context>
    <name>WordTransfer</name>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Bir hedef liste seçmelisin.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Bir kaynak liste seçmelisin.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Kaynak dosya, hedef dosyadan farklı olmalı.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Hedef dosya, kaynak dosyadan farklı olmalı.</translation>
    </message>
    <message>
        <source>%1 added to %2.</source>
        <translation>%1, %2 listesine eklendi.</translation>
    </message>
    <message>
        <source>%1 is already in %2.</source>
        <translation>%1 zaten %2 içinde var.</translation>
    </message>
    <message>
        <source>%1 deleted from %2.</source>
        <translation>%1, %2 listesinden silindi.</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Yaprak %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPainter</name>
    <message>
        <source>(no clue)</source>
        <translation>(ipucu yok)</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad Soyad:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Tarih:</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1: cevap anahtarı</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>sayfalar çizilemedi</translation>
    </message>
</context>
<context>
    <name>WorksheetWindow</name>
    <message>
        <source>Print Word List</source>
        <translation>Kelime Listesini Yazdır</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Çalışma yaprağı</translation>
    </message>
    <message>
        <source>Vocabulary: the words and their definitions</source>
        <translation>Kelime tablosu: kelimeler ve tanımları</translation>
    </message>
    <message>
        <source>Puzzle: blanks and clues, with an answer key</source>
        <translation>Boşluk doldurma: ipuçları ve cevap anahtarıyla</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Kelimeler</translation>
    </message>
    <message>
        <source>All the words of the list</source>
        <translation>Listenin tüm kelimeleri</translation>
    </message>
    <message>
        <source>Words drawn at random</source>
        <translation>Rastgele seçilen kelimeler</translation>
    </message>
    <message>
        <source>The words the class missed most</source>
        <translation>Sınıfın en sık bilemediği kelimeler</translation>
    </message>
    <message>
        <source>How many:</source>
        <translation>Kaç tane:</translation>
    </message>
    <message>
        <source>A puzzle, or words drawn at random, come out the same again with the same number; it is printed at the foot of the sheet.</source>
        <translation>Bir boşluk doldurma yaprağı ya da rastgele seçilen kelimeler aynı numarayla yine aynı çıkar; numara yaprağın altına basılır.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Başlık:</translation>
    </message>
    <message>
        <source>Sheet number:</source>
        <translation>Yaprak numarası:</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Preview…</source>
        <translation>Önizle…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>PDF olarak kaydet…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The words selected in the editor: %1</source>
        <translation>Düzenleyicide seçilen kelimeler: %1</translation>
    </message>
    <message>
        <source>no word list is open.</source>
        <translation>açık kelime listesi yok.</translation>
    </message>
    <message>
        <source>The word list cannot be read: %1</source>
        <translation>Kelime listesi okunamıyor: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <translation>Çalışma yaprağı yazdırılamadı.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)|*.pdf</source>
        <translation>PDF dosyaları (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Save Worksheet as PDF</source>
        <translation>Çalışma Yaprağını PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>The worksheet was saved as %1.</source>
        <translation>Çalışma yaprağı %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>Preparing the pages…</source>
        <translation>Sayfalar hazırlanıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>WorksheetWords</name>
    <message>
        <source>The list has no words to put on a worksheet.</source>
        <translation>Listede çalışma yaprağına konacak kelime yok.</translation>
    </message>
    <message>
        <source>Not in the list: %1.</source>
        <translation>Listede yok: %1.</translation>
    </message>
    <message>
        <source>No words are selected in the editor.</source>
        <translation>Düzenleyicide hiç kelime seçilmedi.</translation>
    </message>
    <message>
        <source>The class has missed no word of this list yet.</source>
        <translation>Bu listede sınıfın henüz bilemediği bir kelime yok.</translation>
    </message>
    <message>
        <source>No words were chosen for the worksheet.</source>
        <translation>Çalışma yaprağı için hiç kelime seçilmedi.</translation>
    </message>
</context>
<context>
    <name>hangman-words</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 açılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written; nothing was imported</source>
        <translation>%1 yazılamıyor; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1; nothing was imported</source>
        <translation>%1; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1 has %2 records; %3 more would make %4, and a word list holds at most %5; nothing was imported</source>
        <translation>%1 içinde %2 kayıt var; %3 kayıt daha %4 eder, bir kelime listesi ise en çok %5 tutar; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2; nothing was imported</source>
        <translation>%1 dosyasına yazma başarısız: %2; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>writing to %1 failed: %2</source>
        <translation>%1 dosyasına yazma başarısız: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 has %2 records; a word list holds at most %3</source>
        <translation>%1 içinde %2 kayıt var; bir kelime listesi en çok %3 tutar</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>kayıt %1: %2</translation>
    </message>
    <message>
        <source>%1 line %2: %3; nothing was imported</source>
        <translation>%1 satır %2: %3; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1 has %2 lines; a word list holds at most %3 records; nothing was imported</source>
        <translation>%1 içinde %2 satır var; bir kelime listesi en çok %3 kayıt tutar; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1: no words to add</source>
        <translation>%1: eklenecek kelime yok</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2</source>
        <translation>%1: 1 kelime %2. kayıt olarak eklendi</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3</source>
        <translation>
            <numerusform>%1: %n kelime %2-%3 arası kayıtlar olarak eklendi</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot compact %1: File not found</source>
        <translation>%1 sıkıştırılamıyor: dosya bulunamadı</translation>
    </message>
    <message>
        <source>not compacted: %1 is too long for a word list</source>
        <translation>sıkıştırılmadı: %1 bir kelime listesi için çok uzun</translation>
    </message>
    <message>
        <source>not compacted: %1 may not be a word list; --force compacts it all the same</source>
        <translation>sıkıştırılmadı: %1 bir kelime listesi olmayabilir; --force yine de sıkıştırır</translation>
    </message>
    <message>
        <source>not compacted: %1</source>
        <translation>sıkıştırılmadı: %1</translation>
    </message>
    <message>
        <source>the save of %1 reported a problem (above)</source>
        <translation>%1 kaydedilirken bir sorun bildirildi (yukarıda)</translation>
    </message>
    <message>
        <source>the word is blank, so import would refuse the line; not written</source>
        <translation>kelime boş, bu yüzden içe aktarma satırı reddederdi; yazılmadı</translation>
    </message>
    <message>
        <source>a line break or tab in it is written as a space</source>
        <translation>içindeki satır sonu ya da sekme boşluk olarak yazılır</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>geçerli UTF-8 değil</translation>
    </message>
    <message>
        <source>no tab between the word and its definition</source>
        <translation>kelime ile tanımı arasında sekme yok</translation>
    </message>
    <message>
        <source>the word is empty</source>
        <translation>kelime boş</translation>
    </message>
    <message>
        <source>%1 cannot be stored in a word list (Windows-1252)</source>
        <translation>%1 bir kelime listesinde saklanamaz (Windows-1252)</translation>
    </message>
    <message>
        <source>the word &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>&quot;%1&quot; kelimesi %2 karakter; en çok %3 sığar</translation>
    </message>
    <message>
        <source>the definition of &quot;%1&quot; has %2 characters; at most %3 fit</source>
        <translation>&quot;%1&quot; kelimesinin tanımı %2 karakter; en çok %3 sığar</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
    <message>
        <source>the entity &quot;&amp;%1;&quot; is not defined in the document, and nothing outside it is read</source>
        <translation>&quot;&amp;%1;&quot; varlığı belgede tanımlı değil ve belgenin dışındaki hiçbir şey okunmaz</translation>
    </message>
    <message>
        <source>not a kvtml document: its root element is &lt;%1&gt;</source>
        <translation>kvtml belgesi değil: kök öğesi &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the entity &quot;%1&quot; is declared to be read from &quot;%2&quot;; nothing outside the document is read</source>
        <translation>&quot;%1&quot; varlığının &quot;%2&quot; konumundan okunması isteniyor; belgenin dışındaki hiçbir şey okunmaz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>no identifier has the locale &quot;%1&quot; (the locales: %2)</source>
        <translation>hiçbir tanımlayıcının yerel ayarı &quot;%1&quot; değil (yerel ayarlar: %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>no identifier comes before the entries to say which translation is the word; name it with --translation</source>
        <translation>kayıtlardan önce hangi çevirinin kelime olduğunu söyleyen bir tanımlayıcı yok; --translation ile belirt</translation>
    </message>
    <message>
        <source>the document has no entries</source>
        <translation>belgede hiç kayıt yok</translation>
    </message>
    <message>
        <source>no entry has a translation with id &quot;%1&quot; (the identifiers: %2)</source>
        <translation>hiçbir kaydın &quot;%1&quot; kimlikli çevirisi yok (tanımlayıcılar: %2)</translation>
    </message>
    <message>
        <source>record %1: a control character in it is written as a space</source>
        <translation>kayıt %1: içindeki bir denetim karakteri boşluk olarak yazılır</translation>
    </message>
    <message>
        <source>record %1: its line breaks, tabs or runs of spaces read back from kvtml as single spaces</source>
        <translation>kayıt %1: satır sonları, sekmeleri ya da art arda boşlukları kvtml&apos;den tek boşluk olarak geri okunur</translation>
    </message>
    <message>
        <source>record %1: the word is empty; importing the document skips it</source>
        <translation>kayıt %1: kelime boş; belgenin içe aktarılması bu kaydı atlar</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the entry without an id at line %1</source>
        <translation>%1. satırdaki kimliksiz kayıt</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>kayıt %1 (satır %2)</translation>
    </message>
    <message>
        <source>%1 has %2 bytes; a kvtml document of more than %3 MB is not read; nothing was imported</source>
        <translation>%1 %2 bayt; %3 MB&apos;tan büyük bir kvtml belgesi okunmaz; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1: %2; nothing was imported</source>
        <translation>%1: %2; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>it has no translation with id &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kimlikli çevirisi yok</translation>
    </message>
    <message>
        <source>skipped 0</source>
        <translation>0 atlandı</translation>
    </message>
    <message>
        <source>%1: no words to add: %2; nothing was imported</source>
        <translation>%1: eklenecek kelime yok: %2; hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1: added 1 word as record %2; %3</source>
        <translation>%1: 1 kelime %2. kayıt olarak eklendi; %3</translation>
    </message>
    <message numerus="yes">
        <source>%1: added %n words as records %2 to %3; %4</source>
        <translation>
            <numerusform>%1: %n kelime %2-%3 arası kayıtlar olarak eklendi; %4</numerusform>
        </translation>
    </message>
    <message>
        <source>record %1: flag %2 is neither 0 (live) nor -1 (deleted); it reads as live</source>
        <translation>kayıt %1: %2 işareti ne 0 (geçerli) ne de -1 (silinmiş); geçerli olarak okunur</translation>
    </message>
    <message>
        <source>%1 records: a word list holds at most %2, so the game will not open it</source>
        <translation>%1 kayıt: bir kelime listesi en çok %2 tutar, bu yüzden oyun onu açmaz</translation>
    </message>
    <message>
        <source>usage: hangman-words %1</source>
        <translation>kullanım: hangman-words %1</translation>
    </message>
    <message>
        <source>give --translation or --locale, not both</source>
        <translation>--translation ya da --locale ver, ikisini birden değil</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;; %2</source>
        <translation>bilinmeyen seçenek &quot;%1&quot;; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value; %2</source>
        <translation>&quot;%1&quot; bir değer gerektirir; %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8; this tool cannot name that file (rename it first)</source>
        <translation>&quot;%1&quot; geçerli UTF-8 değil; bu araç o dosyayı adlandıramaz (önce adını değiştir)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see hangman-words --help</source>
        <translation>bilinmeyen komut &quot;%1&quot;; bkz. hangman-words --help</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1, %2 ile %3 arasında bir tam sayı alır, &quot;%4&quot; değil</translation>
    </message>
    <message>
        <source>give one of --words, --random and --missed, not more</source>
        <translation>--words, --random ve --missed seçeneklerinden yalnızca birini ver</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot;; use vocabulary or puzzle</source>
        <translation>bilinmeyen tür &quot;%1&quot;; vocabulary ya da puzzle kullan</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n records before, %2 after; the list as it was is in %3</source>
        <translation>
            <numerusform>%1: önce %n kayıt, sonra %2; listenin önceki hâli %3 içinde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: wrote %n entries from %2</source>
        <translation>
            <numerusform>%1: %2 içinden %n kayıt yazıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>skipped %1: %2 inactive, %n that do not fit</source>
        <translation>
            <numerusform>%1 atlandı: %2 etkin değil, %n sığmıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n of %2 do not fit; nothing was imported (--skip-unfit adds the others)</source>
        <translation>
            <numerusform>%1: %2 içinden %n tanesi sığmıyor; hiçbir şey içe aktarılmadı (--skip-unfit diğerlerini ekler)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n kayıt</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot load the kvtml reader: %1</source>
        <translation>kvtml okuyucusu yüklenemiyor: %1</translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: it counts as record %1</source>
        <translation>
            <numerusform>sonda %n baytlık parça: %1. kayıt sayılır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>trailing fragment of %n bytes: not a record; the next word added is written over it</source>
        <translation>
            <numerusform>sonda %n baytlık parça: kayıt değil; eklenen bir sonraki kelime üzerine yazılır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, %1 live, %2 deleted</source>
        <translation>
            <numerusform>%n kayıt, %1 geçerli, %2 silinmiş</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 başlatılamıyor: %2</translation>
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
        <translation>kullanım: hangman-words KOMUT BAĞIMSIZ_DEĞİŞKENLER

  list FILE          her kayıt: numara, geçerli ya da silinmiş, kelime, tanım (sekmeyle ayrılmış)
  export FILE        geçerli kayıtlar kelime&lt;TAB&gt;tanım satırları olarak; bir satırın tam
                     taşıyamadığı her kayıt için bir uyarı (boş kelime dışarıda bırakılır)
  import [--language=L | --unicode] TEXT FILE
                     UTF-8 dosyası TEXT&apos;in kelime&lt;TAB&gt;tanım satırlarını FILE listesine ekler,
                     gerekirse oluşturur; sığmayan bir satır, hiçbir şey yazılmadan içe aktarmayı
                     durdurur (satırlar LF, CRLF ya da CR ile biter)
                     Yeni bir liste klasiktir (Windows-1252, en çok 11 harfli kelimeler);
                     --language L ile (bir BCP 47 etiketi: de, pt-BR) o dilde bir Unicode listesi
                     (her alfabe, en çok 20 harfli kelimeler), --unicode ile dili belirtilmemiş bir
                     Unicode listesi. Kelime içeren bir liste türünü korur
  convert [--language=L] LIST.DAT NEW.DAT
                     LIST.DAT&apos;in geçerli kelimelerini diğer türdeki yeni NEW.DAT listesine yazar:
                     klasik bir liste (L dilinde) bir Unicode listesi, bir Unicode listesi klasik
                     bir liste olur; sığmayan bir kelimenin adı söylenir ve hiçbir şey yazılmaz
  check FILE         sondaki parçayı, 0 ve -1 dışındaki işaretleri ve 32767&apos;den fazla kaydı bildirir
  compact [--force] FILE
                     silinmiş kayıtları oyunun kaydetmesi gibi atar; listenin önceki hâli çalışma
                     klasöründeki DATABASE.BAK dosyasına gider; check&apos;in sorun bulduğu bir dosyaya,
                     --force verilmedikçe dokunulmaz
  import-kvtml [--translation=N | --locale=L] [--skip-unfit] FILE.kvtml LIST.DAT
                     bir kvtml 2.0 belgesinin (KDE&apos;nin kelime koleksiyonları) etkin kayıtlarını
                     ekler: N çevirisinin ya da yerel ayarı L olan çevirinin metnini (hiçbir çeviri
                     tam olarak de değilse --locale de, de_AT&apos;yi de alır), varsayılan olarak ilk
                     tanımlayıcınınkini kelime olarak, yorumunu tanım olarak; sığmayan bir kayıt,
                     --skip-unfit verilmedikçe hiçbir şey yazılmadan içe aktarmayı durdurur;
                     --skip-unfit diğerlerini ekler; bu tür her kaydın adı söylenir
                     kvtml 1.0 belgeleri de okunur. Yeni bir liste, --locale L ile L dilinde bir
                     Unicode listesi, yoksa klasik bir listedir
  export-kvtml [--title=T] [--locale=L] LIST.DAT FILE.kvtml
                     geçerli kayıtları T başlıklı (varsayılan: listenin dosya adı) bir kvtml 2.0
                     belgesi olarak yazar; tek tanımlayıcısının yerel ayarı L&apos;dir (varsayılan: en)
                     Bir Unicode listesinin koleksiyonu, --locale verilmedikçe listenin dilindedir
  worksheet [--kind=KIND] [--title=T] [--words=W,W | --random=N | --missed=N] [--seed=N] LIST.DAT OUT.pdf
                     listenin bir çalışma yaprağını yerel ayarın kâğıdında (Amerika kıtasında ve
                     Filipinler&apos;de Letter, başka yerlerde A4) PDF olarak yazar; başlığı T
                     (varsayılan: uzantısız liste adı), her sayfada ad ve tarih için bir satır.
                     KIND vocabulary (varsayılan): kelimelerin ve tanımlarının liste sırasıyla bir
                     tablosu; KIND puzzle: karışık sırada kelimeler, tanımları ipucu olarak
                     doldurulacak boşluklar hâlinde, ardından aynı sırada numaralı bir cevap
                     anahtarı. Kelimeler listenin tümüdür, ya da --words ile adı verilenler
                     (virgülle ayrılmış, büyük/küçük harf fark etmez; listede olmayan biri komutu
                     durdurur), --random N ile rastgele seçilen N kelime, --missed ile sınıfın en
                     sık bilemediği N kelime (oyunun puanlarından). Rastgele oluşan bir yaprağın
                     altında bir numara olur: --seed bu numarayla aynı yaprağı yeniden yapar.
                     Hiç kelime içermeyen bir seçim komutu durdurur

Değer alan bir seçenek --name=DEĞER ya da --name DEĞER olarak verilir; &quot;--&quot; seçenekleri bitirir.

Çıktı UTF-8&apos;dir; klasik listeler Windows-1252, Unicode listeleri UTF-8 saklar. Çıkış durumu: 0 tamam,
1 başarısız ya da sorun bulundu, 2 hatalı kullanım.

Copyright (C) 2026 Larkspur. GNU Genel Kamu Lisansı (GNU General Public License) sürüm 3 ya da sonrası
altında özgür yazılım (GPL-3.0-or-later, /usr/share/doc/wendle-hangman/copyright); HİÇBİR GARANTİSİ YOKTUR.
</translation>
    </message>
    <message>
        <source> (a list made with --language L or --unicode holds any alphabet and words of up to %1 letters)</source>
        <translation> (--language L ya da --unicode ile yapılan bir liste her alfabeyi ve en çok %1 harfli kelimeleri alır)</translation>
    </message>
    <message>
        <source>kvtml version %1 is not read; only versions 1.0 and 2.0 are</source>
        <translation>kvtml %1 sürümü okunmaz; yalnızca 1.0 ve 2.0 sürümleri okunur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language tag (such as de, pt-BR or sr-Latn)</source>
        <translation>&quot;%1&quot; bir dil etiketi değil (de, pt-BR ya da sr-Latn gibi)</translation>
    </message>
    <message>
        <source>%1 is a %2; --language and --unicode choose the kind of a new list only (hangman-words convert makes a list of the other kind); nothing was imported</source>
        <translation>%1 bir %2; --language ve --unicode yalnızca yeni bir listenin türünü seçer (hangman-words convert diğer türde bir liste yapar); hiçbir şey içe aktarılmadı</translation>
    </message>
    <message>
        <source>%1 is a %2: it becomes a classic list, which has no language; leave out --language</source>
        <translation>%1 bir %2: dili olmayan klasik bir listeye dönüşür; --language seçeneğini kullanmayın</translation>
    </message>
    <message>
        <source>%1 exists; convert writes a new list and changes no other</source>
        <translation>%1 zaten var; convert yeni bir liste yazar ve başka hiçbir listeyi değiştirmez</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words do not fit a %2; nothing was written</source>
        <translation>
            <numerusform>%1: %n kelime bir %2 içine sığmıyor; hiçbir şey yazılmadı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n words from %2, as a %3</source>
        <translation>
            <numerusform>%1: %2 kaynağından %n kelime, %3 olarak</numerusform>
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
        <translation>kullanım: wendle-hangman [--backups-in-data-folder] [LIST.DAT]

  LIST.DAT           en son oynanan liste yerine bu kelime listesini oyna; oyun onu hatırlar
  --backups-in-data-folder
                     kaydedilen listelerin yedeklerini çalışma klasörü yerine
                     ~/.local/share/Hangman içinde tut (masaüstü menüsü oyunu böyle başlatır)
  --help             bu metni göster
  --version          sürümü göster
</translation>
    </message>
</context>
</TS>
