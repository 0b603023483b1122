<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="de_DE">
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
        <translation>(geçersiz)</translation>
    </message>
</context>
<context>
    <name>DrawImport</name>
    <message>
        <source>erwartet: ein Datum, fünf Zahlen und die Nº Clave</source>
        <translation>bir tarih, beş sayı ve Nº Clave bekleniyordu</translation>
    </message>
    <message>
        <source>kein Datum: %1</source>
        <translation>tarih değil: %1</translation>
    </message>
    <message>
        <source>Datum außerhalb des Zeitraums, den das Programm speichert (2005-02-06 bis 9999-12-31): %1</source>
        <translation>tarih, programın sakladığı aralığın dışında (2005-02-06 - 9999-12-31): %1</translation>
    </message>
    <message>
        <source>Zahl %1 liegt nicht in 1..54: %2</source>
        <translation>%1. sayı 1..54 aralığında değil: %2</translation>
    </message>
    <message>
        <source>Zahl %1 kommt doppelt vor</source>
        <translation>%1 sayısı iki kez geçiyor</translation>
    </message>
    <message>
        <source>Nº Clave liegt nicht in 0..9: %1</source>
        <translation>Nº Clave 0..9 aralığında değil: %1</translation>
    </message>
    <message>
        <source>letzter Wert liegt nicht in 0..255: %1</source>
        <translation>son değer 0..255 aralığında değil: %1</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen</source>
        <translation>%1 karakterden uzun</translation>
    </message>
    <message>
        <source>keine Ziehung gefunden</source>
        <translation>çekiliş bulunamadı</translation>
    </message>
</context>
<context>
    <name>DrawService</name>
    <message>
        <source>Die bisherigen Ziehungen bleiben bereitgestellt: %1</source>
        <translation>Önceki çekilişler sunulmaya devam ediyor: %1</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&quot;%1&quot; kann nicht geöffnet werden (%2)</source>
        <translation>&quot;%1&quot; açılamıyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden (%2)</source>
        <translation>&quot;%1&quot; okunamıyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht geschrieben werden (%2)</source>
        <translation>&quot;%1&quot; yazılamıyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angelegt werden (%2)</source>
        <translation>&quot;%1&quot; oluşturulamıyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht ersetzt werden (%2)</source>
        <translation>&quot;%1&quot; değiştirilemiyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelöscht werden (%2)</source>
        <translation>&quot;%1&quot; silinemiyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht verschoben werden (%2)</source>
        <translation>&quot;%1&quot; taşınamıyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden (%3)</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; olarak yeniden adlandırılamıyor (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden (%2)</source>
        <translation>&quot;%1&quot; kilitlenemiyor (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gesperrt werden</source>
        <translation>&quot;%1&quot; kilitlenemiyor</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>es ist ein Ordner</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>der Ordner konnte nicht auf den Datenträger geschrieben werden</source>
        <translation>klasör diske yazılamadı</translation>
    </message>
    <message>
        <source>ein anderes Programm hält die Sperre</source>
        <translation>kilit başka bir programda</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>izin yok</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist vorhanden und bleibt erhalten</source>
        <translation>&quot;%1&quot; mevcut ve korunuyor</translation>
    </message>
    <message>
        <source>die Datei gibt es nicht</source>
        <translation>böyle bir dosya yok</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>Kein PEM-Zertifikat in &quot;%1&quot;</source>
        <translation>&quot;%1&quot; içinde PEM sertifikası yok</translation>
    </message>
    <message>
        <source>Keine Webadresse: %1</source>
        <translation>Web adresi değil: %1</translation>
    </message>
    <message>
        <source>Nur https-Adressen sind erlaubt: %1</source>
        <translation>Yalnızca https adreslerine izin var: %1</translation>
    </message>
    <message>
        <source>Mehr als %1 Weiterleitungen</source>
        <translation>%1 yönlendirmeden fazla</translation>
    </message>
    <message>
        <source>Keine Verbindung nach %1 ms</source>
        <translation>%1 ms sonra bağlantı yok</translation>
    </message>
    <message>
        <source>Die Antwort dauerte länger als %1 ms</source>
        <translation>Yanıt %1 ms&apos;den uzun sürdü</translation>
    </message>
    <message>
        <source>Anfrage abgebrochen</source>
        <translation>İstek iptal edildi</translation>
    </message>
    <message>
        <source>Keine Daten seit %1 ms</source>
        <translation>%1 ms&apos;dir veri yok</translation>
    </message>
    <message>
        <source>An %1 Port %2 kann nicht gehört werden (%3)</source>
        <translation>%1 üzerinde %2 numaralı port dinlenemiyor (%3)</translation>
    </message>
    <message>
        <source>Kein privater PEM-Schlüssel in &quot;%1&quot;</source>
        <translation>&quot;%1&quot; içinde PEM özel anahtarı yok</translation>
    </message>
</context>
<context>
    <name>Insight</name>
    <message>
        <source>%1 %</source>
        <comment>a percentage</comment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Es sind keine Ziehungen gespeichert.</source>
        <translation>Kayıtlı çekiliş yok.</translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation>Seçilen dönemde çekiliş yok.</translation>
    </message>
    <message>
        <source>Wirkung der Regeln</source>
        <translation>Kuralların etkisi</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>zugelassene Reihen</source>
        <translation>izin verilen kolonlar</translation>
    </message>
    <message>
        <source>ausgeschlossen</source>
        <translation>elenen</translation>
    </message>
    <message>
        <source>verworfene Ziehungen</source>
        <translation>reddedilen çekilişler</translation>
    </message>
    <message>
        <source>alle Regeln zusammen</source>
        <translation>tüm kurallar birlikte</translation>
    </message>
    <message>
        <source>Gezählt über alle 31.625.100 möglichen Reihen (5 aus 54 und Nº Clave 0-9) als Tipp 1 einer Berechnung zum Enddatum. Verworfene Ziehungen: wie viele Ziehungen des Zeitraums die Regel allein als Tipp 1 einer Berechnung am Vortag verworfen hätte.</source>
        <translation>Olası 31.625.100 kolonun tümü (54&apos;ten 5 ve Nº Clave 0-9) bitiş tarihine yapılan bir hesaplamanın 1. kolonu olarak sayıldı. Reddedilen çekilişler: dönemin kaç çekilişini kuralın tek başına bir gün önceki hesaplamanın 1. kolonu olarak reddedeceği.</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ikramiye yok</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1</source>
        <translation>İkramiye sınıfı: %1</translation>
    </message>
    <message>
        <source>Gewinnklasse: %1 (Chance %2)</source>
        <translation>İkramiye sınıfı: %1 (şans %2)</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Rastgele kolonlarla karşılaştırma</translation>
    </message>
    <message>
        <source>Erwartet bei zufälligen Reihen	ohne Nº Clave	mit Nº Clave</source>
        <translation>Rastgele kolonlarda beklenen	Nº Clave olmadan	Nº Clave ile</translation>
    </message>
    <message>
        <source>Ausgewertete Reihen: %1</source>
        <translation>Değerlendirilen kolonlar: %1</translation>
    </message>
    <message>
        <source>%1x	=&gt; %2		=&gt; %3</source>
        <comment>hits, then the expected count without and with the key number</comment>
        <translation>%1x	=&gt; %2		=&gt; %3</translation>
    </message>
    <message>
        <source>Treffer der Einstellungen: %1   erwartet bei Zufallstipps: %2</source>
        <translation>Ayarların isabetleri: %1   rastgele kolonlarda beklenen: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4).</source>
        <translation>%2 rastgele kuponun %1 tanesi (başlangıç değeri %3) en az bu kadar isabet yaptı (%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren besser als der Zufall (weniger als 5 % der Zufallsscheine waren mindestens so gut).</source>
        <translation>Sonuç: ayarlar tesadüften daha iyiydi (rastgele kuponların yüzde 5&apos;inden azı en az bu kadar iyiydi).</translation>
    </message>
    <message>
        <source>Ergebnis: Die Einstellungen waren nicht besser als der Zufall.</source>
        <translation>Sonuç: ayarlar tesadüften daha iyi değildi.</translation>
    </message>
    <message>
        <source>Keine Reihe wurde ausgewertet; ein Vergleich ist nicht möglich.</source>
        <translation>Hiçbir kolon değerlendirilmedi; karşılaştırma yapılamıyor.</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Hata: </translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Not: </translation>
    </message>
    <message>
        <source>ungültiges Datum (Tageszahl %1)</source>
        <translation>geçersiz tarih (gün sayısı %1)</translation>
    </message>
    <message>
        <source>Ziehung steht hinter der Ziehung vom %1 (falsche Reihenfolge)</source>
        <translation>çekiliş, %1 tarihli çekilişin arkasında duruyor (yanlış sıra)</translation>
    </message>
    <message>
        <source>zwei Ziehungen am selben Tag</source>
        <translation>aynı gün iki çekiliş</translation>
    </message>
    <message numerus="yes">
        <source>Wechsel des Ziehungstags: %n Ziehungen am %1 statt am %2</source>
        <translation>
            <numerusform>Çekiliş günü değişikliği: %2 yerine %1, %n çekiliş</numerusform>
        </translation>
    </message>
    <message>
        <source>Zahl außerhalb von 1-54: %1</source>
        <translation>1-54 dışında sayı: %1</translation>
    </message>
    <message>
        <source>Nº Clave außerhalb von 0-9: %1</source>
        <translation>0-9 dışında Nº Clave: %1</translation>
    </message>
    <message>
        <source>Zahl doppelt: %1</source>
        <translation>Tekrarlanan sayı: %1</translation>
    </message>
    <message>
        <source>Die Prüfung der Ziehungsdaten hat Fehler gefunden:</source>
        <translation>Çekiliş verilerinin denetimi hatalar buldu:</translation>
    </message>
    <message>
        <source>Die Ziehungsdaten sind in Ordnung.</source>
        <translation>Çekiliş verileri düzgün.</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Daten prüfen</source>
        <translation>Verileri denetle</translation>
    </message>
    <message>
        <source>Wirkung der Regeln...</source>
        <translation>Kuralların etkisi...</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Tesadüfle karşılaştırmalı analiz</translation>
    </message>
    <message>
        <source>CSV...</source>
        <translation>CSV...</translation>
    </message>
    <message>
        <source>Auswertung CSV...</source>
        <translation>Değerlendirme CSV...</translation>
    </message>
    <message>
        <source>Suche CSV...</source>
        <translation>Arama CSV...</translation>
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
        <translation>İptal edildi</translation>
    </message>
    <message numerus="yes">
        <source>%n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>%n hafta çekilişsiz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pause der Ziehungen im Frühjahr 2020, %n Wochen ohne Ziehung</source>
        <translation>
            <numerusform>2020 baharında çekilişlere ara, %n hafta çekilişsiz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>letzte Ziehung ist %n Tage alt</source>
        <translation>
            <numerusform>son çekiliş %n günlük</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Achtung: Die letzte gespeicherte Ziehung ist vom %1 (%n Tage alt). Bitte Ziehungen aktualisieren.</source>
        <translation>
            <numerusform>Dikkat: kayıtlı son çekiliş %1 tarihli (%n gün önce). Lütfen çekilişleri güncelleyin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ziehungen %n Tage alt!</source>
        <translation>
            <numerusform>Çekilişler %n günlük!</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; steht auf 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>&quot;%1&quot; 0 olarak ayarlı: son çekilişin sayıları zaten sayı listesinden çıkarılıyor, kural hiçbir kolonu denetlemiyor.</translation>
    </message>
</context>
<context>
    <name>IntegerText</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; geçerli bir tamsayı değil</translation>
    </message>
</context>
<context>
    <name>KeychainSecretStore</name>
    <message>
        <source>Der Schlüsselbund hat nicht innerhalb von %1 ms geantwortet</source>
        <translation>Anahtarlık %1 ms içinde yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Neuaufbau unterbrochen: alte Daten wiederhergestellt</source>
        <translation>Yeniden oluşturma yarıda kaldı: eski veriler geri yüklendi</translation>
    </message>
    <message>
        <source>Ein anderes Programm legt &quot;%1&quot; gerade neu an; bitte warten, bis es fertig ist.</source>
        <translation>Başka bir program şu anda &quot;%1&quot; dosyasını yeniden oluşturuyor; lütfen bitmesini bekleyin.</translation>
    </message>
    <message>
        <source>Dienst nicht erreichbar: %1</source>
        <translation>Hizmete ulaşılamıyor: %1</translation>
    </message>
    <message>
        <source>Der Dienst %1 ist nicht erreichbar (%2). Die Ziehungsdaten wurden nicht weiter aktualisiert.</source>
        <translation>%1 hizmetine ulaşılamıyor (%2). Çekiliş verileri daha fazla güncellenmedi.</translation>
    </message>
    <message>
        <source>Ziehungen importieren…</source>
        <translation>Çekilişleri içe aktar…</translation>
    </message>
    <message>
        <source>Ziehungsdaten|*.csv;*.txt|Alle Dateien|*</source>
        <translation>Çekiliş verileri|*.csv;*.txt|Tüm dosyalar|*</translation>
    </message>
    <message>
        <source>Aus &quot;%1&quot; übernommen – neue Ziehungen: %2, ersetzt: %3, unverändert: %4, abgelehnte Zeilen: %5.</source>
        <translation>&quot;%1&quot; dosyasından alındı – yeni çekiliş: %2, değiştirilen: %3, değişmeyen: %4, reddedilen satır: %5.</translation>
    </message>
    <message>
        <source>Erste abgelehnte Zeile: %1</source>
        <translation>Reddedilen ilk satır: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; lässt sich nicht lesen: %2. Nichts wurde importiert.</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist leer. Nichts wurde importiert.</source>
        <translation>&quot;%1&quot; dosyası boş. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine Textdatei. Nichts wurde importiert.</source>
        <translation>&quot;%1&quot; dosyası bir metin dosyası değil. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich. Nichts wurde importiert.</source>
        <translation>&quot;%1&quot; dosyası %2 bayt, en fazla %3 olabilir. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; enthält keine Ziehung, die sich übernehmen lässt: %2. Nichts wurde importiert.</source>
        <translation>&quot;%1&quot; dosyasında alınabilecek çekiliş yok: %2. Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Alte Daten behalten</source>
        <translation>Eski veriler korundu</translation>
    </message>
    <message>
        <source>Proxy-Port &apos;%1&apos; liegt nicht zwischen 1 und 65535</source>
        <translation>Proxy portu &apos;%1&apos; 1 ile 65535 arasında değil</translation>
    </message>
    <message>
        <source>Datensatzrest ignoriert</source>
        <translation>Kaydın kalanı yok sayıldı</translation>
    </message>
    <message>
        <source>Nur ein Datum vom 06.02.2005 bis 31.12.9999 wird angenommen</source>
        <translation>Yalnızca 06.02.2005 ile 31.12.9999 arasındaki bir tarih kabul edilir</translation>
    </message>
    <message>
        <source>Die Werteliste &quot;%1&quot; wurde nicht geladen: Zeile %2 (&quot;%3&quot;) ist keine ganze Zahl</source>
        <translation>&quot;%1&quot; değer listesi yüklenmedi: %2. satır (&quot;%3&quot;) bir tamsayı değil</translation>
    </message>
    <message>
        <source>Die Gewichtungen ergeben %1 Einträge, höchstens %2 sind möglich</source>
        <translation>Ağırlıklar %1 giriş veriyor, en fazla %2 olabilir</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geschrieben, aber kein Programm zum Öffnen gefunden.</source>
        <translation>&quot;%1&quot; dosyası yazıldı, ancak onu açacak bir program bulunamadı.</translation>
    </message>
    <message>
        <source>Die Adresse &quot;%1&quot; konnte nicht geöffnet werden: kein Browser gefunden.</source>
        <translation>&quot;%1&quot; adresi açılamadı: tarayıcı bulunamadı.</translation>
    </message>
    <message>
        <source>Der Datenordner &quot;%1&quot; lässt sich nicht anlegen: DiVoziz arbeitet mit den Dateien in &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; veri klasörü oluşturulamıyor: DiVoziz &quot;%2&quot; içindeki dosyalarla çalışıyor.</translation>
    </message>
    <message>
        <source>Die Sprachdateien fehlen (&quot;%1&quot;): Beschriftungen, Hinweise und Meldungen bleiben, wie sie sind.</source>
        <translation>Dil dosyaları eksik (&quot;%1&quot;): etiketler, ipuçları ve iletiler olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Die mitgelieferten Dateien fehlen (&quot;%1&quot;): DiVoziz startet ohne Sprachdateien, Gewinnton und Beispielskript.</source>
        <translation>Birlikte gelen dosyalar eksik (&quot;%1&quot;): DiVoziz dil dosyaları, kazanç sesi ve örnek betik olmadan başlıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ließ sich nicht nach &quot;%2&quot; kopieren.</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; konumuna kopyalanamadı.</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse wäre %1 Zeichen lang, höchstens %2 sind möglich; nichts wurde geöffnet</source>
        <translation>Sepet adresi %1 karakter olurdu, en fazla %2 olabilir; hiçbir şey açılmadı</translation>
    </message>
    <message>
        <source>Die Warenkorb-Adresse ist keine gültige Internet-Adresse; nichts wurde geöffnet: %1</source>
        <translation>Sepet adresi geçerli bir İnternet adresi değil; hiçbir şey açılmadı: %1</translation>
    </message>
    <message>
        <source>TEXT2 nicht gespeichert: kein Schlüsselbund erreichbar (gilt bis Programmende)</source>
        <translation>TEXT2 kaydedilmedi: anahtarlığa ulaşılamıyor (program kapanana kadar geçerli)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; konnte nicht gestartet werden</source>
        <translation>&quot;%1&quot; başlatılamadı</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine lesbare Datei</source>
        <translation>&quot;%1&quot; Click-Script dosyası okunabilir bir dosya değil</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist %2 Bytes groß, höchstens %3 sind möglich</source>
        <translation>&quot;%1&quot; Click-Script dosyası %2 bayt, en fazla %3 olabilir</translation>
    </message>
    <message>
        <source>Das Click-Script &quot;%1&quot; ist keine Textdatei</source>
        <translation>&quot;%1&quot; Click-Script dosyası bir metin dosyası değil</translation>
    </message>
    <message>
        <source>Das ausgefüllte Click-Script enthält Zeichen, die &quot;%1&quot; in seiner Kodierung nicht speichern kann</source>
        <translation>Doldurulan Click-Script, &quot;%1&quot; dosyasının kendi kodlamasında saklayamadığı karakterler içeriyor</translation>
    </message>
</context>
<context>
    <name>PlayedSheets</name>
    <message>
        <source>Gewinn am %1: Kategorie %2 in Reihe %3</source>
        <translation>%1 tarihinde ikramiye: %3. kolonda %2. sınıf</translation>
    </message>
    <message>
        <source>Angaben fehlen oder sind ungültig</source>
        <translation>bilgiler eksik veya geçersiz</translation>
    </message>
    <message>
        <source>eine Reihe ist ungültig</source>
        <translation>bir kolon geçersiz</translation>
    </message>
    <message>
        <source>keine Reihe</source>
        <translation>kolon yok</translation>
    </message>
    <message>
        <source>%1, Zeile %2 übersprungen: %3</source>
        <translation>%1, satır %2 atlandı: %3</translation>
    </message>
    <message>
        <source>kein gültiger Eintrag</source>
        <translation>geçerli bir kayıt değil</translation>
    </message>
    <message>
        <source>der Schein steht schon in einer früheren Zeile</source>
        <translation>kupon daha önceki bir satırda zaten var</translation>
    </message>
    <message>
        <source>unbekannte Art von Eintrag</source>
        <translation>bilinmeyen kayıt türü</translation>
    </message>
    <message>
        <source>gehört zu keinem Schein</source>
        <translation>hiçbir kupona ait değil</translation>
    </message>
    <message>
        <source>der Betrag ist ungültig</source>
        <translation>tutar geçersiz</translation>
    </message>
    <message numerus="yes">
        <source>Als gespielt gemerkt für den %1: %n Reihen, Einsatz %2.</source>
        <translation>
            <numerusform>%1 için oynandı olarak işaretlendi: %n kolon, bedel %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Diese Reihen sind für den %1 schon als gespielt gemerkt.</source>
        <translation>Bu kolonlar %1 için zaten oynandı olarak işaretli.</translation>
    </message>
    <message>
        <source>Keine vollständige Reihe zum Merken.</source>
        <translation>İşaretlenecek tam bir kolon yok.</translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation>yalnızca 31&apos;e kadar sayılar: pek çok kişi doğum günleri ve yıldönümleri oynar</translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation>yalnızca 10&apos;a kadar sayılar: en küçük sayılar sık sık birlikte oynanır</translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation>yalnızca 45 ve üstü sayılar: en büyük sayılar sık sık birlikte oynanır</translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation>eşit aralıklar (1-2-3-4-5 ya da 5-10-15-20-25 gibi): çok kişinin seçtiği bir desen</translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation>art arda dört sayı: sevilen bir desen</translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation>art arda üç sayı: sık oynanan bir desen</translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>hepsi sayı alanının bir satırında: çizgiler sık işaretlenir</translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>hepsi sayı alanının bir sütununda: çizgiler sık işaretlenir</translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation>hepsi sayı alanının bir köşegeninde: çizgiler sık işaretlenir</translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation>hepsi aynı sayının katları (7, 14, 21, 28, 35 gibi): sevilen bir sayı oyunu</translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation>üç ya da daha fazla şanslı sayı (3, 7, 9, 11, 13, 17): özellikle sık seçilirler</translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation>daha önce çekildi: yayımlanan kazanan kolonlar sık sık yeniden oynanır</translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation>Popüler kolonlardan kaçın, en yüksek popülerlik</translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation>Popülerliği (0-100) yanındaki değerin üstünde olan kolon yok. Popülerlik, aynı kolonu kaç kişinin daha oynadığını tahmin eder: kazanma şansını değiştirmez, yalnızca ikramiyedeki payı değiştirir.</translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation>Popülerlik: %1 / %2</translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation>Bilinen popüler bir desen yok.</translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation>Popülerlik kazanma şansını değiştirmez. Yalnızca payı değiştirir: kolon kazanırsa, sınıfının ikramiyesini daha çok oyuncu paylaşır.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation>Sayılar</translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation>Nº Clave</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Aralar</translation>
    </message>
    <message>
        <source>Paare</source>
        <translation>İkililer</translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation>%1: bu test için dönemde çok az çekiliş var.</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>1-54 arası sayılar, saf tesadüfte genellikle görülenden daha dengesiz çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>1-54 arası sayılar, saf tesadüften beklendiği gibi aşağı yukarı eşit sıklıkta çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>0-9 arası Nº Clave değerleri, saf tesadüfte genellikle görülenden daha dengesiz çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>0-9 arası Nº Clave değerleri, saf tesadüften beklendiği gibi aşağı yukarı eşit sıklıkta çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Aynı sayının iki çıkışı arasındaki aralar, saf tesadüfte genellikle görülenden daha çok sapıyor (p = %1).</translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation>Aynı sayının iki çıkışı arasındaki aralar, saf tesadüften beklendiği uzunlukta (p = %1).</translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation>Bazı sayı ikilileri, saf tesadüfte genellikle görülenden daha sık ya da daha seyrek birlikte çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation>Sayı ikilileri, tesadüfün ve sayılarının sıklığının beklettiği kadar sık birlikte çıktı (p = %1).</translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation>Geçersiz sayılı çekilişler, sayılmadı: %1.</translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation>Geçmiş çekilişler bir sonrakinin şansını değiştirmez: her kolonun her çekilişte aynı şansı vardır. Birden çok test arasında ara sıra küçük bir p değeri beklenir, çekilişler saf tesadüf olsa bile.</translation>
    </message>
    <message numerus="yes">
        <source>Ausgewertet: %Ln Ziehungen.</source>
        <translation>
            <numerusform>Değerlendirilen: %Ln çekiliş.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StoreKey</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, die Einstellungen wurden nicht gespeichert</source>
        <translation>&quot;%1&quot; normal bir dosya değil, ayarlar kaydedilmedi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei, seine Einstellungen werden nicht gelesen</source>
        <translation>&quot;%1&quot; normal bir dosya değil, ayarları okunmuyor</translation>
    </message>
</context>
<context>
    <name>Wheel</name>
    <message>
        <source>Der Nº Clave „%1“ ist keine Zahl von 0 bis 9.</source>
        <translation>&quot;%1&quot; Nº Clave değeri 0 ile 9 arasında bir sayı değil.</translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation>yazıldı: %1</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation>Sistem kanıtlanmadı; değerlendirilmiyor.</translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation>%2 sayılarıyla %1 sisteminin geçmiş testi: %3</translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation>%1 tarihinden itibaren kayıtlı çekiliş yok.</translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation>%1 - %2 arası çekilişler: %3, oynanan kolonlar: %4</translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation>İkramiye sınıfı	Sistem	Rastgele kolonlar (beklenen)</translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation>Sayılarınızdan en az %1 tanesini içeren çekilişler: %2; bunların %3 tanesinde bir kolon en az %4 isabet tuttu.</translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation>Rastgele kolonlarla karşılaştırma</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation>Sistemin isabetleri: %1, bu kadar rastgele kolonda beklenen: %2</translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation>%2 rastgele kuponun %1 tanesi (başlangıç değeri %3) en az bu kadar isabet yaptı (%%4).</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation>Sonuç: sistem tesadüften daha iyiydi.</translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation>Sonuç: sistem tesadüften daha iyi değildi.</translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation>Sistem için sayılar</translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation>Sayı listesinde %1 sayı var; en sık çıkan 30 sayı alındı.</translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation>Sistem kanıtlanmadı ve yazılmıyor.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation>Eski &quot;%1&quot; dosyası kaldırılamıyor.</translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation>&quot;%1&quot; ne bir sayı ne de 9-20 gibi bir aralık.</translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation>&quot;%1&quot; aralığı boş: artan olmalı.</translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation>%1 sayısı 1 ile 54 arasında değil.</translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation>&quot;%1&quot; garantisi T/M biçiminde değil, örneğin 3/4.</translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation>%1 sayısı birden çok kez seçildi.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation>%1 sayı seçildi; bir sistem en az 6 sayı ister.</translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation>%1 sayı seçildi; bir sistem en fazla 30 sayı alır.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation>%2 üzerinden %1 garantisi: en az 2 isabet olmalı.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation>%2 üzerinden %1 garantisi: isabetler çekilen sayılardan fazla olamaz.</translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation>%2 üzerinden %1 garantisi: yalnızca 5 sayı çekilir.</translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation>Tam sistem en fazla 12 sayı alır; %1 sayı seçildi.</translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation>Tam sistem</translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation>%2 üzerinden %1</translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation>sayıların tüm kolonları</translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation>bilinen yapı (her kombinasyon tam bir kez)</translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation>açgözlü yöntem</translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation>benzetimli tavlama, açgözlü sistemden başlayarak</translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation>%1 kolon</translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation>Bedel: %1 (kolon başına %2)</translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation>Schönheim sınırı: en az %1 kolon</translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation>Sayma sınırı: en az %1 kolon</translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation>Açgözlü sistem: %1 kolon</translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation>Kanıtlanmadı: %1 kolonu, seçilen sayılardan beşinden oluşan bir kolon değil.</translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation>Kanıtlanmadı: %3 sayılık %2 kombinasyonun %1 tanesi %4 sayıda hiçbir kolonla buluşmuyor, örneğin %5.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation>Kanıtlandı: 5 sayılık %1 kombinasyonun her biri bir kolon.</translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation>Kanıtlandı: %2 sayılık %1 kombinasyonun her biri en az %3 sayıda bir kolonla buluşuyor.</translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation>%2 sayılı %1 sistemi: %3</translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation>Bulan yöntem: %1</translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation>İptal edildi: o ana dek bulunan en iyi sistem.</translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation>Aranıyor …</translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation>Sistem bulunamadı.</translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation>Sayılarınızdan çekilen</translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation>%1 sayı</translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation>en az %1 isabet</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln Tippdateien geschrieben, die erste: %1</source>
        <translation>
            <numerusform>%Ln kolon dosyası yazıldı, ilki: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>%1 % erledigt</source>
        <translation>%%1 tamamlandı</translation>
    </message>
    <message>
        <source>--baseline braucht eine Anzahl Zufallsscheine von 1 bis %1: %2</source>
        <translation>--baseline için 1 ile %1 arasında bir rastgele kupon sayısı gerekir: %2</translation>
    </message>
</context>
<context>
    <name>divoziz::DatabasePage</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tesadüf denetimi</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Kuponlarım...</translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation>Sistem…</translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation>Sınıf %1 (%2)</translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation>Kuponlarım</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Yıl:</translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation>Kolon başına bedel:</translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation>Çekiliş</translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation>Kolonlar</translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation>Bedel</translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation>En iyi ikramiye sınıfı</translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation>İkramiye (sizin girdiğiniz)</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>CSV olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation>Tüm yıllar</translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation>Kolon %1: %2</translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation>henüz çekilmedi</translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation>ikramiye yok</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation>%1: %2×</translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation>Kuponlar: %1, denetlenen: %2</translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation>Bedel: %1 · Kazanılan: %2 · Bilanço: %3</translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation>Sınıf başına ikramiyeler: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation>Tutar değil: %1</translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation>Tesadüf denetimi</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation>Ki-kare</translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation>Serbestlik derecesi</translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation>p değeri</translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation>CSV olarak dışa aktar...</translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation>örneğin 1,5,9-20</translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation>Sayı listesinden</translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation>Sayılarınız (6 - 30):</translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation>Tam sistem: tüm kolonlar (en fazla 12 sayı)</translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation>Sayılarınızdan %2 tanesi çekilirse %1 isabet</translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation>Garanti:</translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation>&quot;Nº Clave&quot; sayfasında ayarlandığı gibi, kupon başına</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>sabit</translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation>sırayla 0 - 9</translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation>Nº Clave:</translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation>Kolon başına bedel:</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation>Tesadüfle karşılaştırmalı analiz</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation>Oynandı olarak işaretle</translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation>Kuponlarım...</translation>
    </message>
    <message>
        <source>System…</source>
        <translation>Sistem…</translation>
    </message>
</context>
<context>
    <name>textfiles</name>
    <message>
        <source>&quot;%1&quot; ist keine gewöhnliche Datei</source>
        <translation>&quot;%1&quot; normal bir dosya değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist %2 Bytes groß, höchstens %3 werden gelesen</source>
        <translation>&quot;%1&quot; %2 bayt, en fazla %3 okunur</translation>
    </message>
</context>
</TS>
