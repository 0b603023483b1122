<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CaptionGaps</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption followed by the values of its fields that have no gap in it, e.g. &quot;mindest Anzahl von Primzahlen in jedem Tipp erzwingen: 2&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DataHealth</name>
    <message>
        <source>(ungültig)</source>
        <translation>(недопустимая)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>ожидаются дата, пять чисел и Nº Clave</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>не дата: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>дата вне периода, который хранит программа (2005-02-06 – 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>число %1 не в пределах 1..54: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>число %1 встречается дважды</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave не в пределах 0..9: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>последнее значение не в пределах 0..255: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>длиннее %1 символов</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>тиражи не найдены</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Прежние тиражи по-прежнему доступны: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>Не удаётся открыть «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>Не удаётся прочитать «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>Не удаётся записать «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>Не удаётся создать «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>Не удаётся заменить «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>Не удаётся удалить «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>Не удаётся переместить «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>Не удаётся переименовать «%1» в «%2» (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>Не удаётся заблокировать «%1» (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>Не удаётся заблокировать «%1»</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>Не удаётся создать папку «%1»</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>папку не удалось записать на диск</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>блокировку держит другая программа</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>«%1» существует и сохраняется</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>Нет сертификата PEM в «%1»</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Не веб-адрес: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Разрешены только адреса https: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>Более %1 перенаправлений</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>Нет соединения через %1 мс</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Ответ занял больше %1 мс</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>Запрос отменён</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>Нет данных уже %1 мс</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>Не удаётся слушать %1, порт %2 (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>Нет закрытого ключа PEM в «%1»</translation>
    </message>
</context>
<context>
    <name>Insight</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Es sind keine Ziehungen gespeichert.</source>
        <translation>Сохранённых тиражей нет.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>В выбранном периоде нет ни одного тиража.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Действие правил</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Правило</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>допущенные ставки</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>исключено</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>отклонённые тиражи</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>все правила вместе</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Подсчитано по всем 31 625 100 возможным ставкам (5 из 54 и Nº Clave 0-9) как ставка 1 расчёта на конечную дату. Отклонённые тиражи: сколько тиражей периода одно это правило отклонило бы как ставку 1 расчёта накануне.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>без выигрыша</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>Категория выигрыша: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>Категория выигрыша: %1 (шанс %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Сравнение со случайными ставками</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Ожидается для случайных ставок	без Nº Clave	с Nº Clave</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Оценено ставок: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Совпадения настроек: %1   ожидается для случайных ставок: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%1 из %2 случайных билетов (начальное значение %3) набрали не меньше совпадений (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Итог: настройки оказались лучше случая (менее 5 % случайных билетов были не хуже).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Итог: настройки оказались не лучше случая.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Ни одна ставка не оценена; сравнение невозможно.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Ошибка: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Примечание: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>недопустимая дата (номер дня %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>тираж стоит после тиража от %1 (неверный порядок)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>два тиража в один день</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Смена дня тиража: %1 — обычно %2; %n тираж</numerusform>
            <numerusform>Смена дня тиража: %1 — обычно %2; %n тиража</numerusform>
            <numerusform>Смена дня тиража: %1 — обычно %2; %n тиражей</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>Число вне 1-54: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>Nº Clave вне 0-9: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Число повторяется: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Проверка данных тиражей нашла ошибки:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Данные тиражей в порядке.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Проверить данные</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Действие правил...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Анализ в сравнении со случаем</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Оценка CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Поиск CSV...</translation>
    </message>
    <message>
        <source>PNG...</source>
        <translation>PNG...</translation>
    </message>
    <message>
        <source>PNG 2x...</source>
        <translation>PNG 2x...</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Прервано</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n неделя без тиража</numerusform>
            <numerusform>%n недели без тиража</numerusform>
            <numerusform>%n недель без тиража</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>Перерыв в тиражах весной 2020 года, %n неделя без тиража</numerusform>
            <numerusform>Перерыв в тиражах весной 2020 года, %n недели без тиража</numerusform>
            <numerusform>Перерыв в тиражах весной 2020 года, %n недель без тиража</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>последнему тиражу %n день</numerusform>
            <numerusform>последнему тиражу %n дня</numerusform>
            <numerusform>последнему тиражу %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Внимание: последний сохранённый тираж от %1 (%n день назад). Пожалуйста, обновите тиражи.</numerusform>
            <numerusform>Внимание: последний сохранённый тираж от %1 (%n дня назад). Пожалуйста, обновите тиражи.</numerusform>
            <numerusform>Внимание: последний сохранённый тираж от %1 (%n дней назад). Пожалуйста, обновите тиражи.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Тиражам %n день!</numerusform>
            <numerusform>Тиражам %n дня!</numerusform>
            <numerusform>Тиражам %n дней!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>«%1» стоит на 0: числа последнего тиража уже удалены из списка чисел, правило не проверяет ни одной ставки.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Связка ключей не ответила за %1 мс</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Перестройка прервана: старые данные восстановлены</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Другая программа сейчас заново создаёт «%1»; подождите, пока она закончит.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Сервис недоступен: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>Сервис %1 недоступен (%2). Данные тиражей дальше не обновлялись.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Импорт тиражей…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Данные тиражей|*.csv;*.txt|Все файлы|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>Из «%1» взято – новых тиражей: %2, заменено: %3, без изменений: %4, отклонено строк: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Первая отклонённая строка: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>Файл «%1» не читается: %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>Файл «%1» пуст. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>Файл «%1» не является текстовым. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>Файл «%1» занимает %2 байт, допускается не более %3. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>Файл «%1» не содержит пригодных тиражей: %2. Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Старые данные сохранены</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Порт прокси &apos;%1&apos; не в пределах от 1 до 65535</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Остаток записи пропущен</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Принимается только дата с 06.02.2005 по 31.12.9999</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>Список значений «%1» не загружен: строка %2 («%3») не является целым числом</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Веса дают %1 записей, допускается не более %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>Файл «%1» записан, но программа для его открытия не найдена.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>Не удалось открыть адрес «%1»: браузер не найден.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>Не удаётся создать папку данных «%1»: DiVoziz работает с файлами в «%2».</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Языковые файлы отсутствуют («%1»): надписи, подсказки и сообщения остаются прежними.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Поставляемые файлы отсутствуют («%1»): DiVoziz запускается без языковых файлов, звука выигрыша и примера скрипта.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>Не удалось скопировать «%1» в «%2».</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Адрес корзины был бы длиной %1 символов, допускается не более %2; ничего не открыто</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Адрес корзины не является допустимым интернет-адресом; ничего не открыто: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 не сохранён: связка ключей недоступна (действует до закрытия программы)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>Не удалось запустить «%1»</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>Click-Script «%1» не является читаемым файлом</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>Click-Script «%1» занимает %2 байт, допускается не более %3</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>Click-Script «%1» не является текстовым файлом</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Заполненный Click-Script содержит символы, которые «%1» не может сохранить в своей кодировке</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>Выигрыш %1: категория %2 в ставке %3</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>данные отсутствуют или неверны</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>одна ставка неверна</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>нет ставок</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, строка %2 пропущена: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>недопустимая запись</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>билет уже есть в одной из предыдущих строк</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>неизвестный вид записи</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>не относится ни к одному билету</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>неверная сумма</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>Отмечено как сыгранное на %1: ставок: %n, стоимость %2.</numerusform>
            <numerusform>Отмечено как сыгранное на %1: ставок: %n, стоимость %2.</numerusform>
            <numerusform>Отмечено как сыгранное на %1: ставок: %n, стоимость %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Эти ставки уже отмечены как сыгранные на %1.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>Нет полной ставки для отметки.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>только числа до 31: многие ставят дни рождения и памятные даты</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>только числа до 10: самые маленькие числа часто ставят вместе</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>только числа от 45: самые большие числа часто ставят вместе</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>равные промежутки (как 1-2-3-4-5 или 5-10-15-20-25): этот узор выбирают очень многие</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>четыре числа подряд: популярный узор</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>три числа подряд: часто выбираемый узор</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>все в одной строке поля: линии отмечают часто</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>все в одном столбце поля: линии отмечают часто</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>все на одной диагонали поля: линии отмечают часто</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>все кратны одному числу (как 7, 14, 21, 28, 35): популярная игра с числами</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>три или больше счастливых чисел (3, 7, 9, 11, 13, 17): их выбирают особенно часто</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>уже выпадала: опубликованные выигрышные комбинации часто играют снова</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Избегать популярных ставок, наибольшая популярность</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Ни одной ставки, популярность которой (0-100) выше значения рядом. Популярность оценивает, сколько других играет ту же ставку: она не меняет шанс на выигрыш, только долю выигрыша.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Популярность: %1 из %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Известного популярного узора нет.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Популярность не меняет шанс на выигрыш. Она меняет только долю: если ставка выиграет, выигрыш её категории делят больше игроков.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Паузы</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>Пары</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: для этого теста в периоде слишком мало тиражей.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Числа от 1 до 54 выпадали неравномернее, чем обычно бывает при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Числа от 1 до 54 выпадали примерно одинаково часто, как и следует ожидать при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Nº Clave от 0 до 9 выпадали неравномернее, чем обычно бывает при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Nº Clave от 0 до 9 выпадали примерно одинаково часто, как и следует ожидать при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Паузы между двумя выпадениями одного числа отклоняются сильнее, чем обычно бывает при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Паузы между двумя выпадениями одного числа такой длины, как и следует ожидать при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Некоторые пары чисел выпадали вместе чаще или реже, чем обычно бывает при чистой случайности (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Пары чисел выпадали вместе так часто, как позволяют ожидать случайность и частота их чисел (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Тиражи с недопустимыми числами, не учтены: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Прошлые тиражи не меняют шансы следующего: у каждой ставки в каждом тираже один и тот же шанс. Среди нескольких тестов время от времени следует ожидать малое значение p, даже если тиражи — чистая случайность.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Оценено тиражей: %Ln.</numerusform>
            <numerusform>Оценено тиражей: %Ln.</numerusform>
            <numerusform>Оценено тиражей: %Ln.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>«%1» не является обычным файлом, настройки не сохранены</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>«%1» не является обычным файлом, его настройки не читаются</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>Nº Clave «%1» не является числом от 0 до 9.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>записано: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Система не доказана; она не оценивается.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>Проверка на прошлых тиражах системы %1 с числами %2: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>Начиная с %1 не сохранено ни одного тиража.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>Тиражи с %1 по %2: %3, сыграно ставок: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>Категория выигрыша	Система	Случайные ставки (ожидается)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Тиражей хотя бы с %1 из ваших чисел: %2; в %3 из них одна ставка имела не меньше %4 совпадений.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Сравнение со случайными ставками</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Совпадения системы: %1, ожидается для стольких же случайных ставок: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%1 из %2 случайных билетов (начальное значение %3) набрали не меньше совпадений (%4 %).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Итог: система оказалась лучше случая.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Итог: система оказалась не лучше случая.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Числа для системы</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>В списке чисел %1 чисел; взяты 30 самых частых.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Система не доказана и не записывается.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Не удаётся удалить старый файл «%1».</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>«%1» не является ни числом, ни диапазоном вида 9-20.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>Диапазон «%1» пуст: он должен возрастать.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>Число %1 не лежит между 1 и 54.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>Гарантия «%1» не имеет вида T/M, например 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>Число %1 выбрано несколько раз.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>Выбрано чисел: %1; системе нужно не меньше 6.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>Выбрано чисел: %1; система берёт не больше 30.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>Гарантия %1 из %2: совпадений должно быть не меньше 2.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>Гарантия %1 из %2: совпадений не может быть больше, чем выпавших чисел.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>Гарантия %1 из %2: выпадает только 5 чисел.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Полная система берёт не больше 12 чисел; выбрано: %1.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Полная система</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>все ставки из этих чисел</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>известная конструкция (каждая комбинация ровно один раз)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>жадный метод</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>имитация отжига, начиная с жадной системы</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>ставок: %1</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Стоимость: %1 (%2 за ставку)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Граница Шёнхейма: не меньше %1 ставок</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Граница подсчёта: не меньше %1 ставок</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Жадная система: ставок: %1</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Не доказано: ставка %1 не является ставкой из пяти выбранных чисел.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Не доказано: %1 из %2 комбинаций по %3 числа не совпадают ни с одной ставкой по %4 числам, например %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Доказано: каждая из %1 комбинаций по 5 чисел является ставкой.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Доказано: каждая из %1 комбинаций по %2 числа совпадает со ставкой не меньше чем по %3 числам.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>Система %1 из %2 чисел: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Найдено методом: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>Прервано: лучшая система, найденная до этого момента.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Идёт поиск …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Система не найдена.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Выпало из ваших чисел</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>чисел: %1</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>не меньше %1 совпадений</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>Записано файлов ставок: %Ln, первый: %1</numerusform>
            <numerusform>Записано файлов ставок: %Ln, первый: %1</numerusform>
            <numerusform>Записано файлов ставок: %Ln, первый: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%1 % выполнено</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline требует число случайных билетов от 1 до %1: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Проверка случайности</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Мои билеты...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Система…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Категория %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Мои билеты</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Цена одной ставки:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Тираж</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Ставки</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Сумма ставок</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>Лучшая категория выигрыша</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>Выигрыш (введён вами)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Все годы</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Ставка %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>ещё не разыгран</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>без выигрыша</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Билетов: %1, проверено: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Поставлено: %1 · Выиграно: %2 · Итог: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Выигрыши по категориям: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Не сумма: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Проверка случайности</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Хи-квадрат</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Степени свободы</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>Значение p</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>например 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Выбор…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Из списка чисел</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Ваши числа (от 6 до 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Полная система: все ставки (не больше 12 чисел)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>%1 совпадения, если выпадут %2 из ваших чисел</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Гарантия:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>как задано на «Nº Clave», на билет</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>фиксированный</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>от 0 до 9 по очереди</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Цена одной ставки:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Анализ в сравнении со случаем</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Отметить как сыгранный</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Мои билеты...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Система…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>«%1» не является обычным файлом</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>«%1» занимает %2 байт, читается не более %3</translation>
    </message>
</context>
</TS>
