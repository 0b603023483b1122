<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="de_DE">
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
        <source>CheckBox4 mit 0: die Zahlen der letzten Ziehung werden schon aus der Zahlenliste entfernt, die Regel prüft keine Reihe.</source>
        <translation>CheckBox4 0 ile: son çekilişin sayıları zaten sayı listesinden çıkarılıyor, kural hiçbir kolonu denetlemiyor.</translation>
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
        <source>Quersumme von %1 bis %2</source>
        <translation>%1 ile %2 arası toplam</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Aus &quot;%1&quot; übernommen: %2 neue Ziehungen, %3 ersetzt, %4 unverändert; %5 Zeilen abgelehnt.</source>
        <translation>&quot;%1&quot; dosyasından alındı: %2 yeni çekiliş, %3 değiştirildi, %4 değişmedi; %5 satır reddedildi.</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Popularity</name>
    <message>
        <source>nur Zahlen bis 31: viele tippen Geburtstage und Jahrestage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Zahlen bis 10: die kleinsten Zahlen werden gern zusammen getippt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur Zahlen ab 45: die größten Zahlen werden gern zusammen getippt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleiche Abstände (wie 1-2-3-4-5 oder 5-10-15-20-25): ein Muster, das sehr viele wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vier Zahlen in Folge: ein beliebtes Muster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drei Zahlen in Folge: ein häufig getipptes Muster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle in einer Zeile des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle in einer Spalte des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle auf einer Diagonale des Zahlenfelds: Linien werden oft angekreuzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Vielfache derselben Zahl (wie 7, 14, 21, 28, 35): ein beliebtes Zahlenspiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drei oder mehr Glückszahlen (3, 7, 9, 11, 13, 17): sie werden besonders oft gewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schon einmal gezogen: veröffentlichte Gewinnreihen werden oft nachgespielt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebte Reihen meiden, höchste Beliebtheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Reihe, deren Beliebtheit (0-100) über dem Wert daneben liegt. Die Beliebtheit schätzt, wie viele andere dieselbe Reihe spielen: Sie ändert die Chance auf einen Gewinn nicht, nur den Anteil am Gewinn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beliebtheit: %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein bekanntes beliebtes Muster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Beliebtheit ändert die Chance auf einen Gewinn nicht. Sie ändert nur den Anteil: gewinnt die Reihe, teilen sich mehr Spieler den Gewinn ihrer Klasse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Clave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Für diesen Test liegen zu wenige Ziehungen im Zeitraum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahlen 1 bis 54 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen ungleichmäßiger, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nº Clave 0 bis 9 kamen etwa gleich oft, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl weichen stärker ab, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Pausen zwischen zwei Ziehungen derselben Zahl sind so lang, wie es bei reinem Zufall zu erwarten ist (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manche Zahlenpaare kamen öfter oder seltener zusammen, als es bei reinem Zufall meist vorkommt (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahlenpaare kamen so oft zusammen, wie es der Zufall und die Häufigkeit ihrer Zahlen erwarten lassen (p = %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Im gewählten Zeitraum liegt keine Ziehung.</source>
        <translation type="unfinished">Seçilen dönemde çekiliş yok.</translation>
    </message>
    <message>
        <source>Ausgewertet: %1 Ziehungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungen mit ungültigen Zahlen, nicht mitgezählt: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergangene Ziehungen ändern die Chancen der nächsten nicht: Jede Reihe hat bei jeder Ziehung dieselbe Chance. Unter mehreren Tests ist ab und zu ein kleiner p-Wert zu erwarten, auch wenn die Ziehungen reiner Zufall sind.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geschrieben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen; es wird nicht ausgewertet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back-Test des Systems %1 mit den Zahlen %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ab dem %1 ist keine Ziehung gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungen vom %1 bis %2: %3, gespielte Reihen: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewinnklasse	System	Zufallsreihen (erwartet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehungen mit mindestens %1 Ihrer Zahlen: %2; in %3 davon hielt eine Reihe mindestens %4 Treffer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleich mit Zufallstipps</source>
        <translation type="unfinished">Rastgele kolonlarla karşılaştırma</translation>
    </message>
    <message>
        <source>Treffer des Systems: %1, erwartet bei so vielen Zufallsreihen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 von %2 Zufallsscheinen (Startwert %3) erreichten mindestens so viele Treffer (%4 %).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis: Das System war besser als der Zufall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnis: Das System war nicht besser als der Zufall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zahlen für das System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahlenliste hält %1 Zahlen; genommen sind die 30 häufigsten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tippdateien geschrieben, die erste: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das System ist nicht bewiesen und wird nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner „%1“ kann nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die alte Datei „%1“ kann nicht entfernt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist weder eine Zahl noch ein Bereich wie 9-20.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Bereich „%1“ ist leer: er muss aufsteigen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl %1 liegt nicht zwischen 1 und 54.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Garantie „%1“ hat nicht die Form T/M, etwa 3/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zahl %1 ist mehrfach gewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System braucht mindestens 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählt sind %1 Zahlen; ein System nimmt höchstens 30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es müssen mindestens 2 Treffer sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: die Treffer dürfen nicht mehr sein als die gezogenen Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Garantie %1 aus %2: es werden nur 5 Zahlen gezogen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Vollsystem nimmt höchstens 12 Zahlen; gewählt sind %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 aus %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Reihen der Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bekannte Konstruktion (jede Kombination genau einmal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greedy-Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulated Annealing, vom Greedy-System aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Reihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatz: %1 (%2 je Reihe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schönheim-Schranke: mindestens %1 Reihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abzählschranke: mindestens %1 Reihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greedy-System: %1 Reihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht bewiesen: die Reihe %1 ist keine Reihe aus fünf der gewählten Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht bewiesen: %1 von %2 Kombinationen zu %3 Zahlen trifft keine Reihe mit %4 Zahlen, etwa %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu 5 Zahlen ist eine Reihe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewiesen: jede der %1 Kombinationen zu %2 Zahlen trifft eine Reihe mit mindestens %3 Zahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System %1 mit %2 Zahlen: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gefunden durch: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen: das beste bis dahin gefundene System.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suche läuft …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein System gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gezogen unter Ihren Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Zahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mind. %1 Treffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished">%%1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>divoziz::MainWindow</name>
    <message>
        <source>System…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>divoziz::PlayedSheetsDialog</name>
    <message>
        <source>Kategorie %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Scheine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatz pro Reihe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beste Gewinnklasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewinn (selbst eingetragen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Jahre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihe %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noch nicht gezogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Gewinn</source>
        <translation type="unfinished">ikramiye yok</translation>
    </message>
    <message>
        <source>%1: %2×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheine: %1, davon geprüft: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatz: %1 · Gewonnen: %2 · Bilanz: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewinne je Klasse: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Betrag: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>divoziz::RandomnessDialog</name>
    <message>
        <source>Zufallsprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chi-Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freiheitsgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>p-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>divoziz::SystemDialog</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>etwa 1,5,9-20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus der Zahlenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Zahlen (6 bis 30):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vollsystem: alle Reihen (höchstens 12 Zahlen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Treffer, wenn %2 Ihrer Zahlen gezogen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garantie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wie auf „Nº Clave“ eingestellt, je Schein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 bis 9 der Reihe nach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº Clave:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einsatz je Reihe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyse mit Zufallsvergleich</source>
        <translation type="unfinished">Tesadüfle karşılaştırmalı analiz</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation type="unfinished">Durdur</translation>
    </message>
</context>
<context>
    <name>divoziz::TipPage</name>
    <message>
        <source>Als gespielt merken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Scheine...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System…</source>
        <translation type="unfinished"></translation>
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
