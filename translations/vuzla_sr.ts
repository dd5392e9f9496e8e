<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Coach</name>
    <message>
        <source>ace</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>кец</translation>
    </message>
    <message>
        <source>two</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>двојка</translation>
    </message>
    <message>
        <source>three</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>тројка</translation>
    </message>
    <message>
        <source>four</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>четворка</translation>
    </message>
    <message>
        <source>five</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>петица</translation>
    </message>
    <message>
        <source>six</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>шестица</translation>
    </message>
    <message>
        <source>seven</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>седмица</translation>
    </message>
    <message>
        <source>eight</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>осмица</translation>
    </message>
    <message>
        <source>nine</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>деветка</translation>
    </message>
    <message>
        <source>ten</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>десетка</translation>
    </message>
    <message>
        <source>jack</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>жандар</translation>
    </message>
    <message>
        <source>queen</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>дама</translation>
    </message>
    <message>
        <source>king</source>
        <comment>a card&apos;s rank, in a card&apos;s name</comment>
        <translation>краљ</translation>
    </message>
    <message>
        <source>clubs</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>треф</translation>
    </message>
    <message>
        <source>diamonds</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>каро</translation>
    </message>
    <message>
        <source>hearts</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>херц</translation>
    </message>
    <message>
        <source>spades</source>
        <comment>a card&apos;s suit, in a card&apos;s name</comment>
        <translation>пик</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card&apos;s name: %1 its rank, %2 its suit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal point in expected points such as +2.5</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>your cards play alike</source>
        <comment>a hint&apos;s reason: every card of the hand is as good as another</comment>
        <translation>све ваше карте играју исто</translation>
    </message>
    <message>
        <source>makes a Vuzla</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>прави вузлу</translation>
    </message>
    <message>
        <source>makes a Pishti</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>прави пишти</translation>
    </message>
    <message>
        <source>makes a Zing</source>
        <comment>a hint&apos;s reason: the card takes a lone card of its rank</comment>
        <translation>прави зинг</translation>
    </message>
    <message numerus="yes">
        <source>takes %n cards</source>
        <comment>a hint&apos;s reason: the card takes the pile</comment>
        <translation>
            <numerusform>носи %n карту</numerusform>
            <numerusform>носи %n карте</numerusform>
            <numerusform>носи %n карата</numerusform>
        </translation>
    </message>
    <message>
        <source>a Vuzla for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ако одиграте %1, вероватно ће они направити вузлу</translation>
    </message>
    <message>
        <source>a Pishti for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ако одиграте %1, вероватно ће они направити пишти</translation>
    </message>
    <message>
        <source>a Zing for them is likely if you play the %1</source>
        <comment>a hint&apos;s reason: %1 is another card&apos;s name</comment>
        <translation>ако одиграте %1, вероватно ће они направити зинг</translation>
    </message>
    <message>
        <source>keeps the jack for the %1</source>
        <comment>a hint&apos;s reason: %1 is the name of a card still to come</comment>
        <translation>чува жандара за %1</translation>
    </message>
    <message>
        <source>keeps the jack for a bigger pile</source>
        <comment>a hint&apos;s reason</comment>
        <translation>чува жандара за већу гомилу</translation>
    </message>
    <message>
        <source>expected points: %1 %2, %3 %4</source>
        <comment>a hint&apos;s reason: two cards&apos; names, each with its points</comment>
        <translation>очекивани поени: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button at the table that shows a hint, at most 8 letters</comment>
        <translation>Савет</translation>
    </message>
    <message>
        <source>best</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>најбоље</translation>
    </message>
    <message>
        <source>good</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>добро</translation>
    </message>
    <message>
        <source>inaccuracy</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>непрецизност</translation>
    </message>
    <message>
        <source>mistake</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>грешка</translation>
    </message>
    <message>
        <source>blunder</source>
        <comment>a mark of a play in the deal&apos;s review</comment>
        <translation>груба грешка</translation>
    </message>
    <message>
        <source>The deal&apos;s review</source>
        <comment>the heading of the deal&apos;s review</comment>
        <translation>Преглед деобе</translation>
    </message>
    <message>
        <source>Review</source>
        <comment>the button under the score page that shows the deal&apos;s review, at most 8 letters</comment>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>%1 %2 — best %3 %4</source>
        <comment>a play in the review: the card played and its points, the best card and its points</comment>
        <translation>%1 %2 — најбоље %3 %4</translation>
    </message>
    <message>
        <source>with all cards known: %1</source>
        <comment>in the review: %1 is the best card&apos;s name with every card known</comment>
        <translation>кад се знају све карте: %1</translation>
    </message>
    <message>
        <source>no plays to review</source>
        <comment>the review of a deal in which the player played no card</comment>
        <translation>нема потеза за преглед</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Score</source>
        <comment>the heading printed at the top of the score page&apos;s card</comment>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>We</source>
        <comment>score page: the head over our points, at most 7 letters</comment>
        <translation>Ми</translation>
    </message>
    <message>
        <source>They</source>
        <comment>score page: the head over their points, at most 7 letters</comment>
        <translation>Они</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>score page label: the cards taken, at most 8 letters</comment>
        <translation>Карте</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>score page label, at most 8 letters</comment>
        <translation>Кечеви</translation>
    </message>
    <message>
        <source>10JKQ</source>
        <comment>score page label: tens and picture cards, at most 8 letters</comment>
        <translation>10JKQ</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>score page label under Pishti rules, at most 8 letters</comment>
        <translation>Жанд.</translation>
    </message>
    <message>
        <source>2c-10d</source>
        <comment>score page label: the two of clubs and the ten of diamonds, at most 8 letters</comment>
        <translation>2Т-10К</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Вузла</translation>
    </message>
    <message>
        <source>Pisti</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Пишти</translation>
    </message>
    <message>
        <source>Zing</source>
        <comment>score page label: the bonus captures, at most 8 letters</comment>
        <translation>Зинг</translation>
    </message>
    <message>
        <source>We Won!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Победа!</translation>
    </message>
    <message>
        <source>We lost!</source>
        <comment>score page: the result, at most 17 letters</comment>
        <translation>Пораз!</translation>
    </message>
    <message>
        <source>Paused — press P to go on</source>
        <comment>over the table while paused</comment>
        <translation>Пауза — притисните P за наставак</translation>
    </message>
    <message>
        <source>Click to go on</source>
        <comment>under the score page</comment>
        <translation>Кликните за наставак</translation>
    </message>
    <message>
        <source>Most cards +3: %1</source>
        <comment>under the score page&apos;s totals: %1 is the page&apos;s We or They, the side that took more cards; at most 21 letters</comment>
        <translation>Више карата +3: %1</translation>
    </message>
    <message>
        <source>Cards even: no +3</source>
        <comment>under the score page&apos;s totals: both sides took as many cards; at most 21 letters</comment>
        <translation>Исто карата: без +3</translation>
    </message>
    <message>
        <source>We won the match!</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Добили смо партију!</translation>
    </message>
    <message>
        <source>We lost the match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Изгубили смо партију</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <comment>over the score page at the end of a match: our final total %1, theirs %2</comment>
        <translation>Ми %1 – Они %2</translation>
    </message>
    <message>
        <source>Click for a new match</source>
        <comment>over the score page at the end of a match</comment>
        <translation>Клик за нову партију</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>at a table of friends: %1 is the name of the player to play</comment>
        <translation>Чека се %1</translation>
    </message>
    <message>
        <source>away</source>
        <comment>at a table of friends: under the name of a player whose connection is lost, at most 12 letters</comment>
        <translation>није ту</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>at a table of friends: the name of a seat a computer player plays</comment>
        <translation>Рачунар</translation>
    </message>
    <message>
        <source>Deal number %1</source>
        <comment>under the score page; %1 is a code such as 4F7K-2M9Q-XH03 that deals the deal again</comment>
        <translation>Број дељења %1</translation>
    </message>
    <message>
        <source>Replay · card %2 of %3 · speed %1</source>
        <comment>over a replay that runs: %2 the cards played so far, %3 all its cards, %1 its speed (1, 2 or 4)</comment>
        <translation>Снимак · карта %2 од %3 · брзина %1</translation>
    </message>
    <message>
        <source>Replay held · card %2 of %3</source>
        <comment>over a replay that is held: %2 the cards played so far, %3 all its cards</comment>
        <translation>Снимак заустављен · карта %2 од %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cards</source>
        <comment>the count label after a capture</comment>
        <translation>
            <numerusform>%n карта</numerusform>
            <numerusform>%n карте</numerusform>
            <numerusform>%n карата</numerusform>
        </translation>
    </message>
    <message>
        <source>Vuzla!</source>
        <comment>a bonus capture</comment>
        <translation>Вузла!</translation>
    </message>
    <message>
        <source>Pishti!</source>
        <comment>a bonus capture</comment>
        <translation>Пишти!</translation>
    </message>
    <message>
        <source>Zing!</source>
        <comment>a bonus capture</comment>
        <translation>Зинг!</translation>
    </message>
    <message>
        <source>Jack Vuzla!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Вузла жандаром!</translation>
    </message>
    <message>
        <source>Jack Pishti!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Пишти жандаром!</translation>
    </message>
    <message>
        <source>Jack Zing!</source>
        <comment>a jack taking a lone jack</comment>
        <translation>Зинг жандаром!</translation>
    </message>
    <message>
        <source>We %1 · They %2 · to %3</source>
        <comment>the strip on the table: our total, theirs, the target</comment>
        <translation>Ми %1 · Они %2 · до %3</translation>
    </message>
    <message>
        <source>Easy</source>
        <comment>a strength of the computer players</comment>
        <translation>Лако</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>a strength of the computer players</comment>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>Hard</source>
        <comment>a strength of the computer players</comment>
        <translation>Тешко</translation>
    </message>
    <message>
        <source>Expert</source>
        <comment>a strength of the computer players</comment>
        <translation>Експерт</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the heading of the menu at the table; its lines hold at most 40 letters</comment>
        <translation>Мени</translation>
    </message>
    <message>
        <source>New match</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Нова партија</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>an entry of the menu at the table: the options dialog</comment>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Rules</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of rules</comment>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>an entry of the menu at the table: the dialog&apos;s page of statistics</comment>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Звук: укључен</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Звук: искључен</translation>
    </message>
    <message>
        <source>Volume: %1 %</source>
        <comment>an entry of the menu at the table: %1 is 10 to 100</comment>
        <translation>Јачина: %1 %</translation>
    </message>
    <message>
        <source>Speed: slow</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Брзина: спора</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Брзина: нормална</translation>
    </message>
    <message>
        <source>Speed: fast</source>
        <comment>an entry of the menu at the table: how fast the cards fly</comment>
        <translation>Брзина: брза</translation>
    </message>
    <message>
        <source>Full screen: on</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Цео екран: да</translation>
    </message>
    <message>
        <source>Full screen: off</source>
        <comment>an entry of the menu at the table</comment>
        <translation>Цео екран: не</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>an entry of the menu at the table: leaves the game</comment>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Start a new match?</source>
        <comment>the menu at the table asks before a new match</comment>
        <translation>Започети нову партију?</translation>
    </message>
    <message>
        <source>The match We %1 – They %2 will be lost.</source>
        <comment>the menu at the table, under the question: our total and theirs</comment>
        <translation>Партија Ми %1 – Они %2 биће изгубљена.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Започни нову партију</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <comment>the menu&apos;s answer to its question</comment>
        <translation>Настави игру</translation>
    </message>
</context>
<context>
    <name>vuzla::BrowserWindow</name>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 бајтова</translation>
    </message>
    <message>
        <source>Pack-file browser</source>
        <translation>Прегледач пакет-датотека</translation>
    </message>
    <message>
        <source>Vuzla pack files</source>
        <translation>Vuzla пакет-датотеке</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Име датотеке</translation>
    </message>
    <message>
        <source>File offset in .pak</source>
        <translation>Положај у .pak</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>Величина датотеке</translation>
    </message>
    <message>
        <source>Extract file to folder</source>
        <translation>Извези датотеку у фасциклу</translation>
    </message>
    <message>
        <source>Open .pak-file</source>
        <translation>Отвори .pak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Pack files</source>
        <translation>Пакет-датотеке</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Датотеке у %1</translation>
    </message>
    <message>
        <source>Resource-file</source>
        <translation>Датотека ресурса</translation>
    </message>
    <message>
        <source>Save resource-file</source>
        <translation>Сачувај датотеку ресурса</translation>
    </message>
</context>
<context>
    <name>vuzla::FriendsPage</name>
    <message>
        <source>Your name</source>
        <translation>Ваше име</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Играч</translation>
    </message>
    <message>
        <source>Tables on the local network</source>
        <translation>Столови на локалној мрежи</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Choose a table or type its address.</source>
        <translation>Изаберите сто или упишите његову адресу.</translation>
    </message>
    <message>
        <source>No tables can be heard here.</source>
        <translation>Овде се не могу пронаћи столови.</translation>
    </message>
    <message>
        <source>Close the table</source>
        <translation>Затвори сто</translation>
    </message>
    <message>
        <source>Host a table</source>
        <translation>Отвори сто</translation>
    </message>
    <message>
        <source>Table code: %1</source>
        <translation>Код стола: %1</translation>
    </message>
    <message>
        <source>Free seats: %1</source>
        <translation>Слободна места: %1</translation>
    </message>
    <message>
        <source>The table could not be opened: %1</source>
        <translation>Сто није могао да се отвори: %1</translation>
    </message>
    <message>
        <source>Tell your friends the code and the address.</source>
        <translation>Реците пријатељима код и адресу.</translation>
    </message>
    <message>
        <source>The table plays as the Options page says.</source>
        <translation>Сто се игра како пише на страни „Опције”.</translation>
    </message>
    <message>
        <source>%1, %2 of %3 seats free</source>
        <translation>%1, слободно %2 од %3 места</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Адреса: %1</translation>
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
        <translation>101 поен</translation>
    </message>
    <message>
        <source>201 points</source>
        <translation>201 поен</translation>
    </message>
    <message>
        <source>501 points</source>
        <translation>501 поен</translation>
    </message>
    <message>
        <source>Vuzla (Freeware)</source>
        <translation>Vuzla (бесплатно)</translation>
    </message>
    <message>
        <source>A fishing card game for one pack: Vuzla, Pishti and Zing.</source>
        <translation>Карташка игра „ношења” за један шпил: Вузла, Пишти и Зинг.</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Верзија %1.%2.%3</translation>
    </message>
    <message>
        <source>Requires SDL 2 and Qt 6</source>
        <translation>Потребни су SDL 2 и Qt 6</translation>
    </message>
    <message>
        <source>SDL 2 and Qt 6 come with your system: install them with its package manager (on Debian: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 and libqt6widgets6).</source>
        <translation>SDL 2 и Qt 6 долазе уз ваш систем: инсталирајте их његовим менаџером пакета (на Debian-у: libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0 и libqt6widgets6).</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Windowed</source>
        <translation>У прозору</translation>
    </message>
    <message>
        <source>I have read the licence terms and I agree, let&apos;s play!</source>
        <translation>Слажем се са условима лиценце, играјмо!</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Шпил</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Тастери</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Заслуге</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лиценца</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опције</translation>
    </message>
    <message>
        <source>Classic English cards [800x600 resolution]</source>
        <translation>Класичне енглеске карте [резолуција 800x600]</translation>
    </message>
    <message>
        <source>Classic French cards [800x600 resolution]</source>
        <translation>Класичне француске карте [резолуција 800x600]</translation>
    </message>
    <message>
        <source>Classic German cards [800x600 resolution]</source>
        <translation>Класичне немачке карте [резолуција 800x600]</translation>
    </message>
    <message>
        <source>French suited deck (English pattern).</source>
        <translation>Шпил француског типа (енглески узорак).</translation>
    </message>
    <message>
        <source>French suited deck (Paris pattern).</source>
        <translation>Шпил француског типа (париски узорак).</translation>
    </message>
    <message>
        <source>French suited deck (19th-century German pattern).</source>
        <translation>Шпил француског типа (немачки узорак из 19. века).</translation>
    </message>
    <message>
        <source>Left-click to play a card when it is your turn.</source>
        <translation>Кликните левим тастером на карту да је одиграте када сте на потезу.</translation>
    </message>
    <message>
        <source>Pressing the key P at any time pauses the game. Press again to resume.</source>
        <translation>Тастер P у сваком тренутку паузира игру. Притисните га поново за наставак.</translation>
    </message>
    <message>
        <source>Use the ESCAPE key to exit the game.</source>
        <translation>Тастером ESCAPE излазите из игре.</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Вузла</translation>
    </message>
    <message>
        <source>Pishti</source>
        <translation>Пишти</translation>
    </message>
    <message>
        <source>Zing</source>
        <translation>Зинг</translation>
    </message>
    <message>
        <source>As played in Greece, 1 point for picture cards (J-Q-K), all tens and aces, 2 points for 10 diamonds, 1 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Као у Грчкој: 1 поен за слике (J-Q-K), све десетке и асове, 2 за десетку каро, 1 за двојку треф и 3 поена за највише карата.</translation>
    </message>
    <message>
        <source>As played in Turkey, 1 point for all jacks and aces, 3 points for 10 of diamonds, 2 for 2 of clubs, and 3 points for most of cards.</source>
        <translation>Као у Турској: 1 поен за све жандаре и асове, 3 за десетку каро, 2 за двојку треф и 3 поена за највише карата.</translation>
    </message>
    <message>
        <source>As played in Montenegro and Albania. Same point system as the Greek variant but with 4 cards on hand.</source>
        <translation>Као у Црној Гори и Албанији. Бодује се као у грчкој варијанти, али са 4 карте у руци.</translation>
    </message>
    <message>
        <source>Two-players</source>
        <translation>Два играча</translation>
    </message>
    <message>
        <source>Check to play with one opponent only. Default is game of 4 players.</source>
        <translation>Означите за игру против само једног противника. Иначе играју 4 играча.</translation>
    </message>
    <message>
        <source>Slow animation</source>
        <translation>Споро</translation>
    </message>
    <message>
        <source>Check for slower and finer card animation.</source>
        <translation>Означите за спорије и финије кретање карата.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системски</translation>
    </message>
    <message>
        <source>151 points</source>
        <translation>151 поен</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лако</translation>
    </message>
    <message>
        <source>Opponents: they take a pile when they can, else play any card.</source>
        <translation>Противници: носе гомилу кад могу, иначе бацају било коју карту.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормално</translation>
    </message>
    <message>
        <source>Opponents: the computer players as they have always played.</source>
        <translation>Противници: играчи рачунара као што су увек играли.</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Тешко</translation>
    </message>
    <message>
        <source>Opponents: they remember every card seen and guard the table.</source>
        <translation>Противници: памте сваку виђену карту и чувају сто.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Стручно</translation>
    </message>
    <message>
        <source>Opponents: they play each card out to the end of the deal first.</source>
        <translation>Противници: сваку карту прво одиграју до краја деобе.</translation>
    </message>
    <message>
        <source>The LEFT and RIGHT arrows, or 1 to 6, choose one of your cards.</source>
        <translation>Стрелице лево и десно, или тастери 1 до 6, бирају једну од ваших карата.</translation>
    </message>
    <message>
        <source>ENTER or SPACE plays the chosen card, or goes on from the score page.</source>
        <translation>ENTER или размакница игра изабрану карту, или наставља са странице резултата.</translation>
    </message>
    <message>
        <source>F11 switches between full screen and a window.</source>
        <translation>F11 прелази између целог екрана и прозора.</translation>
    </message>
    <message>
        <source>F10 opens the menu: new match, options, sound, speed.</source>
        <translation>F10 отвара мени: нова партија, опције, звук, брзина.</translation>
    </message>
    <message>
        <source>M turns the sounds off, and on again.</source>
        <translation>M искључује звукове и поново их укључује.</translation>
    </message>
    <message>
        <source>New match</source>
        <translation>Нова партија</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Continue the %1 match for %2 (We %3 – They %4, to %5)</source>
        <translation>Настави партију %1 за %2 (Ми %3 – Они %4, до %5)</translation>
    </message>
    <message>
        <source>Start a new match? The match We %1 – They %2 will be lost.</source>
        <translation>Започети нову партију? Партија Ми %1 – Они %2 биће изгубљена.</translation>
    </message>
    <message>
        <source>Target score: a side wins when its total reaches it.</source>
        <translation>Циљ: побеђује страна чији збир га достигне.</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Пријатељи</translation>
    </message>
    <message>
        <source>%1, %2 players, %3, computer players: %4</source>
        <translation>%1, %2 играча, %3, рачунар: %4</translation>
    </message>
    <message>
        <source>Deal number</source>
        <translation>Број дељења</translation>
    </message>
    <message>
        <source>Play this deal</source>
        <translation>Играј ово дељење</translation>
    </message>
    <message>
        <source>Table aids</source>
        <translation>Помоћ на столу</translation>
    </message>
    <message>
        <source>The turn, the captures, the score and the pause shown on the table.</source>
        <translation>Ред, ношења, резултат и пауза приказани на столу.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Вежба</translation>
    </message>
    <message>
        <source>Backspace takes back your last card. Practice matches are counted apart.</source>
        <translation>Backspace враћа вашу последњу карту. Партије за вежбу броје се одвојено.</translation>
    </message>
    <message>
        <source>A %1 deal for %2 players.</source>
        <translation>Дељење за %1, %2 играча.</translation>
    </message>
    <message>
        <source>A deal number has no “%1” in it.</source>
        <translation>Број дељења нема „%1“.</translation>
    </message>
    <message>
        <source>Too short for a deal number.</source>
        <translation>Прекратак за број дељења.</translation>
    </message>
    <message>
        <source>Too long for a deal number.</source>
        <translation>Предугачак за број дељења.</translation>
    </message>
    <message>
        <source>A letter is left out, or there is one too many.</source>
        <translation>Недостаје један знак, или је један вишак.</translation>
    </message>
    <message>
        <source>A letter is mistyped, or two are swapped.</source>
        <translation>Један знак је погрешан, или су два замењена.</translation>
    </message>
    <message>
        <source>This number deals no deal of this game.</source>
        <translation>Овај број не дели ниједно дељење ове игре.</translation>
    </message>
</context>
<context>
    <name>vuzla::StatisticsPage</name>
    <message>
        <source>Matches
played</source>
        <translation>Партије</translation>
    </message>
    <message>
        <source>Matches played to the end</source>
        <translation>Партије одигране до краја</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Победе</translation>
    </message>
    <message>
        <source>Matches won</source>
        <translation>Партије које смо добили</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Порази</translation>
    </message>
    <message>
        <source>Matches lost</source>
        <translation>Партије које смо изгубили</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Дељења</translation>
    </message>
    <message>
        <source>Deals played in them</source>
        <translation>Дељења у тим партијама</translation>
    </message>
    <message>
        <source>Points
for</source>
        <translation>Наши
поени</translation>
    </message>
    <message>
        <source>Points we scored</source>
        <translation>Поени које смо освојили</translation>
    </message>
    <message>
        <source>Points
against</source>
        <translation>Њихови
поени</translation>
    </message>
    <message>
        <source>Points they scored</source>
        <translation>Поени које су освојили</translation>
    </message>
    <message>
        <source>Bonus
for</source>
        <translation>Наши
бонуси</translation>
    </message>
    <message>
        <source>Bonus captures we made</source>
        <translation>Бонуси које смо направили</translation>
    </message>
    <message>
        <source>Bonus
against</source>
        <translation>Њихови
бонуси</translation>
    </message>
    <message>
        <source>Bonus captures they made</source>
        <translation>Бонуси које су направили</translation>
    </message>
    <message>
        <source>Best
deal</source>
        <translation>Најбоље
дељење</translation>
    </message>
    <message>
        <source>Our most points in one deal</source>
        <translation>Највише наших поена у једном дељењу</translation>
    </message>
    <message>
        <source>Winning
streak</source>
        <translation>Низ
победа</translation>
    </message>
    <message>
        <source>Matches won in a row, up to the last one</source>
        <translation>Узастопне победе закључно са последњом партијом</translation>
    </message>
    <message>
        <source>Longest
streak</source>
        <translation>Најдужи
низ</translation>
    </message>
    <message>
        <source>The longest run of matches won</source>
        <translation>Најдужи низ победа</translation>
    </message>
    <message>
        <source>Vuzla</source>
        <translation>Вузла</translation>
    </message>
    <message>
        <source>Forget the statistics of every match played?</source>
        <translation>Обрисати статистику свих одиграних партија?</translation>
    </message>
    <message>
        <source>No match has been played to its end yet.</source>
        <translation>Још ниједна партија није одиграна до краја.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>%1
%2 players</source>
        <translation>%1
%2 играча</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Савети</translation>
    </message>
    <message>
        <source>Hints asked for at the table</source>
        <translation>Савети тражени за столом</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Сачувано</translation>
    </message>
    <message>
        <source>Rule set</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Играчи</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Бројке</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Снимци</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Гледај</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>вежба</translation>
    </message>
    <message>
        <source>This file is far bigger than any replay: it cannot be watched.</source>
        <translation>Датотека је много већа од сваког снимка: не може да се гледа.</translation>
    </message>
    <message>
        <source>This file is no replay of this game: it cannot be watched.</source>
        <translation>Датотека није снимак ове игре: не може да се гледа.</translation>
    </message>
    <message>
        <source>This replay was kept by another version of the game (format %1).</source>
        <translation>Овај снимак је сачувала друга верзија игре (формат %1).</translation>
    </message>
    <message>
        <source>This replay is damaged: its deals do not play by the rules.</source>
        <translation>Овај снимак је оштећен: његова дељења се не играју по правилима.</translation>
    </message>
    <message>
        <source>We %1 – They %2</source>
        <translation>Ми %1 – Они %2</translation>
    </message>
    <message>
        <source>%1, left before the end</source>
        <translation>%1, прекинута пре краја</translation>
    </message>
    <message>
        <source>%1, won</source>
        <translation>%1, победа</translation>
    </message>
    <message>
        <source>%1, lost</source>
        <translation>%1, пораз</translation>
    </message>
    <message>
        <source>cannot be watched</source>
        <translation>не може да се гледа</translation>
    </message>
    <message>
        <source>No match has been kept as a replay yet.</source>
        <translation>Ниједна партија још није сачувана као снимак.</translation>
    </message>
    <message>
        <source>%1 cards played; no deal to its end, so none to review.</source>
        <translation>Одиграно карата: %1; ниједно дељење до краја, па нема шта да се прегледа.</translation>
    </message>
    <message>
        <source>Deals: %1, cards played: %2.</source>
        <translation>Дељења: %1, одиграних карата: %2.</translation>
    </message>
</context>
</TS>
