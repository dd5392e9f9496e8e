<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Coach</name>
    <message>
        <source>ace</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>ikili</translation>
    </message>
    <message>
        <source>three</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>üçlü</translation>
    </message>
    <message>
        <source>four</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dörtlü</translation>
    </message>
    <message>
        <source>five</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>beşli</translation>
    </message>
    <message>
        <source>six</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>altılı</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>yedili</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>sekizli</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>dokuzlu</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>onlu</translation>
    </message>
    <message>
        <source>jack</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>vale</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>kız</translation>
    </message>
    <message>
        <source>king</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>papaz</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>sinek</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>kupa</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>maça</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s name: %1 its rank, %2 its suit</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal point in expected points such as +2.5</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>your cards play alike</source>
        <comment>a hint&apos;s reason: every card of the hand is as good as another</comment>
        <translation>kâğıtlarınızın hepsi aynı oynar</translation>
    </message>
    <message>
        <source>makes a Vuzla</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>vuzla yapar</translation>
    </message>
    <message>
        <source>makes a Pishti</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>pişti yapar</translation>
    </message>
    <message>
        <source>makes a Zing</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>zing yapar</translation>
    </message>
    <message numerus="yes">
        <source>takes %n cards</source>
        <comment>a hint&apos;s reason: the card takes the pile</comment>
        <translation>
            <numerusform>%n kâğıt alır</numerusform>
        </translation>
    </message>
    <message>
        <source>a Vuzla for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>%1 oynarsanız büyük ihtimalle vuzla yaparlar</translation>
    </message>
    <message>
        <source>a Pishti for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>%1 oynarsanız büyük ihtimalle pişti yaparlar</translation>
    </message>
    <message>
        <source>a Zing for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>%1 oynarsanız büyük ihtimalle zing yaparlar</translation>
    </message>
    <message>
        <source>keeps the jack for the %1</source>
        <comment>a hint&apos;s reason: %1 is the name of a card still to come</comment>
        <translation>valeyi %1 için saklar</translation>
    </message>
    <message>
        <source>keeps the jack for a bigger pile</source>
        <comment>a hint&apos;s reason</comment>
        <translation>valeyi daha büyük bir yığın için saklar</translation>
    </message>
    <message>
        <source>expected points: %1 %2, %3 %4</source>
        <comment>a hint&apos;s reason: two cards&apos; names, each with its points</comment>
        <translation>beklenen puan: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button at the table that shows a hint, at most 8 letters</comment>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>best</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>en iyi</translation>
    </message>
    <message>
        <source>good</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>iyi</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>isabetsizlik</translation>
    </message>
    <message>
        <source>mistake</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>hata</translation>
    </message>
    <message>
        <source>blunder</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>büyük hata</translation>
    </message>
    <message>
        <source>The deal&apos;s review</source>
        <comment>the heading of the deal&apos;s review</comment>
        <translation>Elin değerlendirmesi</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>the button under the score page that shows the deal&apos;s review, at most 8 letters</comment>
        <translation>İncele</translation>
    </message>
    <message>
        <source>%1 %2 — best %3 %4</source>
        <comment>a play in the review: the card played and its points, the best card and its points</comment>
        <translation>%1 %2 — en iyisi %3 %4</translation>
    </message>
    <message>
        <source>with all cards known: %1</source>
        <comment>in the review: %1 is the best card&apos;s name with every card known</comment>
        <translation>tüm kâğıtlar bilinseydi: %1</translation>
    </message>
    <message>
        <source>no plays to review</source>
        <comment>the review of a deal in which the player played no card</comment>
        <translation>değerlendirilecek hamle yok</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Score</source>
        <comment>the heading printed at the top of the score page&apos;s card</comment>
        <translation>Skor</translation>
    </message>
    <message>
        <source>We</source>
        <comment>score page: the head over our points, at most 7 letters</comment>
        <translation>Biz</translation>
    </message>
    <message>
        <source>They</source>
        <comment>score page: the head over their points, at most 7 letters</comment>
        <translation>Onlar</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>score page label: the cards taken, at most 8 letters</comment>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>score page label, at most 8 letters</comment>
        <translation>As</translation>
    </message>
    <message>
        <source>10JKQ</source>
        <comment>score page label: tens and picture cards, at most 8 letters</comment>
        <translation>10JKQ</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>score page label under Pishti rules, at most 8 letters</comment>
        <translation>Vale</translation>
    </message>
    <message>
        <source>2c-10d</source>
        <comment>score page label: the two of clubs and the ten of diamonds, at most 8 letters</comment>
        <translation>2S-10K</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pisti</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Pişti</translation>
    </message>
    <message>
        <source>Zing</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Zing</translation>
    </message>
    <message>
        <source>We Won!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Zafer!</translation>
    </message>
    <message>
        <source>We lost!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Yenilgi!</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <comment>over the table while paused</comment>
        <translation>Duraklatıldı — devam için P&apos;ye basın</translation>
    </message>
    <message>
        <source>Click to go on</source>
        <comment>under the score page</comment>
        <translation>Devam için tıklayın</translation>
    </message>
    <message>
        <source>Most cards +3: %1</source>
        <comment>under the score page&apos;s totals: %1 is the page&apos;s We or They, the side that took more cards; at most 21 letters</comment>
        <translation>Çok kâğıt +3: %1</translation>
    </message>
    <message>
        <source>Cards even: no +3</source>
        <comment>under the score page&apos;s totals: both sides took as many cards; at most 21 letters</comment>
        <translation>Eşit kâğıt: +3 yok</translation>
    </message>
    <message>
        <source>We won the match!</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Oyunu kazandık!</translation>
    </message>
    <message>
        <source>We lost the match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Oyunu kaybettik</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <comment>over the score page at the end of a match: our final total %1, theirs %2</comment>
        <translation>Biz %1 – Onlar %2</translation>
    </message>
    <message>
        <source>Click for a new match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Yeni oyun için tıkla</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>at a table of friends: %1 is the name of the player to play</comment>
        <translation>%1 bekleniyor</translation>
    </message>
    <message>
        <source>away</source>
        <comment>at a table of friends: under the name of a player whose connection is lost, at most 12 letters</comment>
        <translation>bağlı değil</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>at a table of friends: the name of a seat a computer player plays</comment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Deal number %1</source>
        <comment>under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again</comment>
        <translation>El numarası %1</translation>
    </message>
    <message>
        <source>Replay · card %2 of %3 · speed %1</source>
        <comment>over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)</comment>
        <translation>Tekrar · kart %2 / %3 · hız %1</translation>
    </message>
    <message>
        <source>Replay held · card %2 of %3</source>
        <comment>over a replay that is held: %2 the cards played so far, %3 all its cards</comment>
        <translation>Tekrar durdu · kart %2 / %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>the count label after a capture</comment>
        <translation>
            <numerusform>%n kâğıt</numerusform>
        </translation>
    </message>
    <message>
        <source>Vuzla!</source>
        <comment>a bonus capture</comment>
        <translation>Vuzla!</translation>
    </message>
    <message>
        <source>Pishti!</source>
        <comment>a bonus capture</comment>
        <translation>Pişti!</translation>
    </message>
    <message>
        <source>Zing!</source>
        <comment>a bonus capture</comment>
        <translation>Zing!</translation>
    </message>
    <message>
        <source>Jack Vuzla!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Vale vuzlası!</translation>
    </message>
    <message>
        <source>Jack Pishti!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Vale piştisi!</translation>
    </message>
    <message>
        <source>Jack Zing!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Vale zingi!</translation>
    </message>
    <message>
        <source>We %1 · They %2 · to %3</source>
        <comment>the strip on the table: our total, theirs, the target</comment>
        <translation>Biz %1 · Onlar %2 · hedef %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>a strength of the computer players</comment>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a strength of the computer players</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>a strength of the computer players</comment>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>a strength of the computer players</comment>
        <translation>Uzman</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the heading of the menu at the table; its lines hold at most 40 letters</comment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>New match</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>an entry of the menu at the table: the options dialog</comment>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of rules</comment>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of statistics</comment>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ses: açık</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Ses: kapalı</translation>
    </message>
    <message>
        <source>Volume: %1 %</source>
        <comment>an entry of the menu at the table: %1 is 10 to 100</comment>
        <translation>Ses düzeyi: %%1</translation>
    </message>
    <message>
        <source>Speed: slow</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Hız: yavaş</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Hız: normal</translation>
    </message>
    <message>
        <source>Speed: fast</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Hız: hızlı</translation>
    </message>
    <message>
        <source>Full screen: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Tam ekran: açık</translation>
    </message>
    <message>
        <source>Full screen: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Tam ekran: kapalı</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>an entry of the menu at the table: leaves the game</comment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <comment>the menu at the table asks before a new match</comment>
        <translation>Yeni bir oyun başlatılsın mı?</translation>
    </message>
    <message>
        <source>The match We %1 – They %2 will be lost.</source>
        <comment>the menu at the table, under the question: our total and theirs</comment>
        <translation>Biz %1 – Onlar %2 oyunu kaybolacak.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Yeni oyun başlat</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Oynamaya devam et</translation>
    </message>
</context>
<context>
    <name>vuzla::BrowserWindow</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>Pack-file browser</source>
        <translation>Paket dosyası tarayıcısı</translation>
    </message>
    <message>
        <source>Vuzla pack files</source>
        <translation>Vuzla paket dosyaları</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>File offset in .pak</source>
        <translation>.pak içindeki konumu</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Dosya boyutu</translation>
    </message>
    <message>
        <source>Extract file to folder</source>
        <translation>Dosyayı klasöre çıkar</translation>
    </message>
    <message>
        <source>Open .pak-file</source>
        <translation>.pak dosyası aç</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Pack files</source>
        <translation>Paket dosyaları</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>%1 içindeki dosyalar</translation>
    </message>
    <message>
        <source>Resource-file</source>
        <translation>Kaynak dosyası</translation>
    </message>
    <message>
        <source>Save resource-file</source>
        <translation>Kaynak dosyasını kaydet</translation>
    </message>
</context>
<context>
    <name>vuzla::FriendsPage</name>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Tables on the local network</source>
        <translation>Yerel ağdaki masalar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Choose a table or type its address.</source>
        <translation>Bir masa seçin ya da adresini yazın.</translation>
    </message>
    <message>
        <source>No tables can be heard here.</source>
        <translation>Burada masa bulunamıyor.</translation>
    </message>
    <message>
        <source>Close the table</source>
        <translation>Masayı kapat</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Masa aç</translation>
    </message>
    <message>
        <source>Table code: %1</source>
        <translation>Masa kodu: %1</translation>
    </message>
    <message>
        <source>Free seats: %1</source>
        <translation>Boş yerler: %1</translation>
    </message>
    <message>
        <source>The table could not be opened: %1</source>
        <translation>Masa açılamadı: %1</translation>
    </message>
    <message>
        <source>Tell your friends the code and the address.</source>
        <translation>Arkadaşlarınıza kodu ve adresi söyleyin.</translation>
    </message>
    <message>
        <source>The table plays as the Options page says.</source>
        <translation>Masa, Seçenekler sayfasındaki gibi oynanır.</translation>
    </message>
    <message>
        <source>%1, %2 of %3 seats free</source>
        <translation>%1, %3 yerden %2 boş</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adres: %1</translation>
    </message>
</context>
<context>
    <name>vuzla::MessageBox</name>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
</context>
<context>
    <name>vuzla::StartupDialog</name>
    <message>
        <source>101 points</source>
        <translation>101 puan</translation>
    </message>
    <message>
        <source>201 points</source>
        <translation>201 puan</translation>
    </message>
    <message>
        <source>501 points</source>
        <translation>501 puan</translation>
    </message>
    <message>
        <source>Vuzla (Freeware)</source>
        <translation>Vuzla (Ücretsiz)</translation>
    </message>
    <message>
        <source>A fishing card game for one pack: Vuzla, Pishti and Zing.</source>
        <translation>Tek desteyle oynanan bir kâğıt toplama oyunu: Vuzla, Pişti ve Zing.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
    <message>
        <source>Requires SDL 2 and Qt 6</source>
        <translation>SDL 2 ve Qt 6 gerektirir</translation>
    </message>
    <message>
        <source>SDL 2 and Qt 6 come with your system: install them with its package manager (on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).</source>
        <translation>SDL 2 ve Qt 6 sisteminizle birlikte gelir: sistemin paket yöneticisiyle kurun (Debian&apos;da: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 ve libqt6widgets6).</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>Pencerede</translation>
    </message>
    <message>
        <source>I have read the licence terms and I agree, let&apos;s play!</source>
        <translation>Lisans koşullarını kabul ediyorum, oynayalım!</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Deste</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Emeği geçenler</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Classic English cards [800x600 resolution]</source>
        <translation>Klasik İngiliz kâğıtları [800x600 çözünürlük]</translation>
    </message>
    <message>
        <source>Classic French cards [800x600 resolution]</source>
        <translation>Klasik Fransız kâğıtları [800x600 çözünürlük]</translation>
    </message>
    <message>
        <source>Classic German cards [800x600 resolution]</source>
        <translation>Klasik Alman kâğıtları [800x600 çözünürlük]</translation>
    </message>
    <message>
        <source>French suited deck (English pattern).</source>
        <translation>Fransız tipi deste (İngiliz deseni).</translation>
    </message>
    <message>
        <source>French suited deck (Paris pattern).</source>
        <translation>Fransız tipi deste (Paris deseni).</translation>
    </message>
    <message>
        <source>French suited deck (19th-century German pattern).</source>
        <translation>Fransız tipi deste (19. yüzyıl Alman deseni).</translation>
    </message>
    <message>
        <source>Left-click to play a card when it is your turn.</source>
        <translation>Sıra sizdeyken bir kâğıdı oynamak için sol tıklayın.</translation>
    </message>
    <message>
        <source>Pressing the key P at any time pauses the game. Press again to resume.</source>
        <translation>P tuşu oyunu istediğiniz an duraklatır. Devam etmek için yeniden basın.</translation>
    </message>
    <message>
        <source>Use the ESCAPE key to exit the game.</source>
        <translation>Oyundan çıkmak için ESC tuşuna basın.</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Pishti</source>
        <translation>Pişti</translation>
    </message>
    <message>
        <source>Zing</source>
        <translation>Zing</translation>
    </message>
    <message>
        <source>As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Yunanistan&apos;daki gibi: resimli kâğıtlar (J-Q-K), tüm onlular ve aslar 1 puan, karo onlu 2, sinek ikili 1, en çok kâğıt 3 puan.</translation>
    </message>
    <message>
        <source>As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Türkiye&apos;deki gibi: tüm valeler ve aslar 1 puan, karo onlu 3, sinek ikili 2, en çok kâğıt 3 puan.</translation>
    </message>
    <message>
        <source>As played in Montenegro and Albania. Same point system as the Greek variant but with 4 cards on hand.</source>
        <translation>Karadağ ve Arnavutluk&apos;taki gibi. Puanlar Yunan oyunundaki gibidir, ama elde 4 kâğıt olur.</translation>
    </message>
    <message>
        <source>Two-players</source>
        <translation>İki oyuncu</translation>
    </message>
    <message>
        <source>Check to play with one opponent only. Default is game of 4 players.</source>
        <translation>Tek rakibe karşı oynamak için işaretleyin. Normalde 4 kişi oynanır.</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Yavaş animasyon</translation>
    </message>
    <message>
        <source>Check for slower and finer card animation.</source>
        <translation>Kâğıtların daha yavaş ve akıcı hareketi için işaretleyin.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>151 points</source>
        <translation>151 puan</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistik</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Opponents: they take a pile when they can, else play any card.</source>
        <translation>Rakipler: alabildiklerinde yığını alır, yoksa herhangi bir kart atarlar.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Opponents: the computer players as they have always played.</source>
        <translation>Rakipler: bilgisayar oyuncuları her zamanki gibi oynar.</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Zor</translation>
    </message>
    <message>
        <source>Opponents: they remember every card seen and guard the table.</source>
        <translation>Rakipler: görülen her kartı hatırlar ve masayı gözetirler.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Uzman</translation>
    </message>
    <message>
        <source>Opponents: they play each card out to the end of the deal first.</source>
        <translation>Rakipler: her kartı önce elin sonuna kadar oynayıp denerler.</translation>
    </message>
    <message>
        <source>The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards.</source>
        <translation>Sol ve sağ ok tuşları ya da 1–6 rakamları kâğıtlarınızdan birini seçer.</translation>
    </message>
    <message>
        <source>ENTER or SPACE plays the chosen card, or goes on from the score page.</source>
        <translation>ENTER veya BOŞLUK seçili kâğıdı oynar ya da skor sayfasından devam ettirir.</translation>
    </message>
    <message>
        <source>F11 switches between full screen and a window.</source>
        <translation>F11 tam ekran ile pencere arasında geçiş yapar.</translation>
    </message>
    <message>
        <source>F10 opens the menu: new match, options, sound, speed.</source>
        <translation>F10 menüyü açar: yeni oyun, seçenekler, ses, hız.</translation>
    </message>
    <message>
        <source>M turns the sounds off, and on again.</source>
        <translation>M sesleri kapatır ve yeniden açar.</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Yeni oyun</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Continue the %1 match for %2 (We %3 – They %4, to %5)</source>
        <translation>%2 kişilik %1 oyununa devam et (Biz %3 – Onlar %4, hedef %5)</translation>
    </message>
    <message>
        <source>Start a new match? The match We %1 – They %2 will be lost.</source>
        <translation>Yeni bir oyun başlatılsın mı? Biz %1 – Onlar %2 oyunu kaybolacak.</translation>
    </message>
    <message>
        <source>Target score: a side wins when its total reaches it.</source>
        <translation>Hedef puan: toplamı buna ulaşan taraf kazanır.</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Arkadaşlar</translation>
    </message>
    <message>
        <source>%1, %2 players, %3, computer players: %4</source>
        <translation>%1, %2 oyuncu, %3, bilgisayar: %4</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>El numarası</translation>
    </message>
    <message>
        <source>Play this deal</source>
        <translation>Bu eli oyna</translation>
    </message>
    <message>
        <source>Table aids</source>
        <translation>Masa yardımları</translation>
    </message>
    <message>
        <source>The turn, the captures, the score and the pause shown on the table.</source>
        <translation>Sıra, alınan kâğıtlar, skor ve duraklama masada gösterilir.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Alıştırma</translation>
    </message>
    <message>
        <source>Backspace takes back your last card. Practice matches are counted apart.</source>
        <translation>Backspace son kâğıdınızı geri alır. Alıştırma oyunları ayrı sayılır.</translation>
    </message>
    <message>
        <source>A %1 deal for %2 players.</source>
        <translation>%2 oyunculu bir %1 eli.</translation>
    </message>
    <message>
        <source>A deal number has no “%1” in it.</source>
        <translation>El numarasında “%1” olmaz.</translation>
    </message>
    <message>
        <source>Too short for a deal number.</source>
        <translation>El numarası için çok kısa.</translation>
    </message>
    <message>
        <source>Too long for a deal number.</source>
        <translation>El numarası için çok uzun.</translation>
    </message>
    <message>
        <source>A letter is left out, or there is one too many.</source>
        <translation>Bir harf eksik ya da bir harf fazla.</translation>
    </message>
    <message>
        <source>A letter is mistyped, or two are swapped.</source>
        <translation>Bir harf yanlış yazılmış ya da ikisinin yeri değişmiş.</translation>
    </message>
    <message>
        <source>This number deals no deal of this game.</source>
        <translation>Bu numara bu oyunun hiçbir elini dağıtmaz.</translation>
    </message>
</context>
<context>
    <name>vuzla::StatisticsPage</name>
    <message>
        <source>Matches
played</source>
        <translation>Oynanan
oyun</translation>
    </message>
    <message>
        <source>Matches played to the end</source>
        <translation>Sonuna kadar oynanan oyunlar</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Zafer</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Kazandığımız oyunlar</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Yenilgi</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Kaybettiğimiz oyunlar</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Deals played in them</source>
        <translation>Bu oyunlarda oynanan eller</translation>
    </message>
    <message>
        <source>Points
for</source>
        <translation>Bizim
puan</translation>
    </message>
    <message>
        <source>Points we scored</source>
        <translation>Aldığımız puanlar</translation>
    </message>
    <message>
        <source>Points
against</source>
        <translation>Onların
puanı</translation>
    </message>
    <message>
        <source>Points they scored</source>
        <translation>Onların aldığı puanlar</translation>
    </message>
    <message>
        <source>Bonus
for</source>
        <translation>Bizim
bonus</translation>
    </message>
    <message>
        <source>Bonus captures we made</source>
        <translation>Yaptığımız bonuslar</translation>
    </message>
    <message>
        <source>Bonus
against</source>
        <translation>Onların
bonusu</translation>
    </message>
    <message>
        <source>Bonus captures they made</source>
        <translation>Onların yaptığı bonuslar</translation>
    </message>
    <message>
        <source>Best
deal</source>
        <translation>En iyi
el</translation>
    </message>
    <message>
        <source>Our most points in one deal</source>
        <translation>Bir elde aldığımız en çok puan</translation>
    </message>
    <message>
        <source>Winning
streak</source>
        <translation>Zafer
serisi</translation>
    </message>
    <message>
        <source>Matches won in a row, up to the last one</source>
        <translation>Son oyuna kadar üst üste kazanılan oyunlar</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>En uzun
seri</translation>
    </message>
    <message>
        <source>The longest run of matches won</source>
        <translation>En uzun galibiyet serisi</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Vuzla</translation>
    </message>
    <message>
        <source>Forget the statistics of every match played?</source>
        <translation>Oynanan bütün oyunların istatistikleri silinsin mi?</translation>
    </message>
    <message>
        <source>No match has been played to its end yet.</source>
        <translation>Henüz sonuna kadar oynanmış bir oyun yok.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>%1
%2 players</source>
        <translation>%1
%2 oyuncu</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Hints asked for at the table</source>
        <translation>Masada istenen ipuçları</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Oyuncu</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Sayılar</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Tekrarlar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>İncele</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>alıştırma</translation>
    </message>
    <message>
        <source>This file is far bigger than any replay: it cannot be watched.</source>
        <translation>Dosya her tekrardan çok büyük: izlenemez.</translation>
    </message>
    <message>
        <source>This file is no replay of this game: it cannot be watched.</source>
        <translation>Dosya bu oyunun bir tekrarı değil: izlenemez.</translation>
    </message>
    <message>
        <source>This replay was kept by another version of the game (format %1).</source>
        <translation>Bu tekrarı oyunun başka bir sürümü kaydetti (biçim %1).</translation>
    </message>
    <message>
        <source>This replay is damaged: its deals do not play by the rules.</source>
        <translation>Bu tekrar bozuk: elleri kurallara göre oynanmıyor.</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <translation>Biz %1 – Onlar %2</translation>
    </message>
    <message>
        <source>%1, left before the end</source>
        <translation>%1, bitmeden bırakıldı</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, kazandık</translation>
    </message>
    <message>
        <source>%1, lost</source>
        <translation>%1, kaybettik</translation>
    </message>
    <message>
        <source>cannot be watched</source>
        <translation>izlenemez</translation>
    </message>
    <message>
        <source>No match has been kept as a replay yet.</source>
        <translation>Henüz hiçbir oyun tekrar olarak kaydedilmedi.</translation>
    </message>
    <message>
        <source>%1 cards played; no deal to its end, so none to review.</source>
        <translation>%1 kâğıt oynandı; sonuna kadar oynanan el yok, incelenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Deals: %1, cards played: %2.</source>
        <translation>El: %1, oynanan kâğıt: %2.</translation>
    </message>
</context>
</TS>
