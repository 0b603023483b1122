&Descargar sorteos

&Calcular

Idioma/&Language

Alemán

Inglés

Francés

Español

Italiano

Ruso

Turco

Neerlandés

Polaco

Checo

Eslovaco

Húngaro

Griego

Sueco

Noruego

Finlandés

Danés

&Jugar

&Salir

Mis apuestas


Mostrar el sorteo anterior

Mostrar el sorteo siguiente
Suma


Actualizar la base de datos por Internet
Apuesta 1
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 2
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 3
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 4
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 5
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 6
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 7
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 8
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 9
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 10
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 11
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular
Apuesta 12
Si «Apuesta» está en rojo, esta apuesta no se vuelve a calcular

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Haga clic aquí para cambiar la apuesta o generarla al azar

Borrar todas las apuestas

Guardar las apuestas

Cargar apuestas desde un archivo
Buscar en la BD
Compruebe aquí si esta apuesta ya ha salido alguna vez
Imprimir
Imprima aquí las apuestas calculadas
Reparto de apuestas

Jugar &online
Juegue aquí sus apuestas online
Calcular
Inicie aquí el cálculo de las apuestas.

Aquí puede echarle una mano al azar y generar una apuesta realmente suya
Cesta

Números del último sorteo

Descargar los resultados

Cálculo

Estadística

Optimizar boleto

Matemática

Nº Clave

General

Preferir números según la estadística

Preferir los números que más han salido

Los primeros X por ciento reciben una probabilidad mayor
Los primeros X por ciento reciben una probabilidad mayor
%

Preferir los números que menos han salido

Los primeros X por ciento reciben una probabilidad mayor
Los primeros X por ciento reciben una probabilidad mayor
%

Preferir los números más atrasados

Los primeros X por ciento reciben una probabilidad mayor
Los primeros X por ciento reciben una probabilidad mayor
%

Preferir números que salen a menudo en parejas

más raras

Preferir números que salen a menudo en tríos

más raros

Preferir números que salen a menudo en cuartetos

más raros

Preferir números vecinos del último sorteo

El cálculo de apuestas usa los primeros x %. (p. ej. hasta el 30 % del máximo)

En «General» puede establecer que solo se usen estos números para calcular las apuestas

Optimizar las apuestas del boleto entre sí 

Máximo de coincidencias con otras apuestas

Mínimo de coincidencias con otras apuestas

Aplicar Mín/Máx a cada apuesta respecto a cada una de las demás

Optimizar cada apuesta frente a los sorteos anteriores

Sin              aciertos en ningún sorteo de la base

Sin              aciertos en los últimos              sorteos

Máx. de números a usar del último sorteo

Máx. de números a usar del penúltimo sorteo

Máx. de números a usar del antepenúltimo sorteo

¡Incluir el Nº Clave en el cálculo de coincidencias!

Para premios mayores se pueden «desfavorecer» ciertos números

Evitar los números 1-12 (meses, muy jugados por cumpleaños) 

Reducir el peso de los números 1-31 (fechas)  -  salen menos en la apuesta

Estas condiciones se aplican a cada apuesta

Permitir sumas de                  a                     en la apuesta

Suma

Exigir un mínimo de números primos en cada apuesta

Exigir un mínimo de números pares en cada apuesta

Exigir un mínimo de números impares en cada apuesta

Exigir una pareja por apuesta

×2

Sin tríos, cuartetos...

×3

×4

Opciones de cálculo del Nº Clave

Opción Nº Clave

No usar el Nº Clave de los últimos sorteos

Opciones generales de cálculo

¡Usar solo números preferidos en la apuesta!

Mostrar / editar la lista para generar apuestas

Máx. iteraciones

mil

Si con su configuración no se han podido calcular todas las apuestas, pruebe a aumentar las iteraciones. 

Gráfico


Distribución de los números sorteados
Suma

×2

×3

×4

Atrasados

Nº Clave

Atraso Nº Clave
Cuántos sorteos lleva sin salir cada Nº Clave
Datos

&Actualizar la base
Actualizar la base de datos por Internet

Evaluar las apuestas con el sorteo de la fecha elegida

Detiene la descarga
Reconstruir base
Al reconstruir la base de datos, la lectura empieza en la fecha indicada. Se admiten fechas hasta 1956.
Borrar
Borrar el sorteo mostrado
Añadir
Introducir a mano los datos del sorteo.
Exportar a texto

Análisis gráfico a partir de la fecha indicada arriba

Parejas
Crear el gráfico de parejas de números
Tríos
Crear el gráfico de tríos de números
Cuartetos
Crear el gráfico de cuartetos de números
Atrasados
Crea el gráfico de los números atrasados
Nº Clave atrasado
¿Qué Nº Clave lleva más tiempo sin salir?
Se calculan y evalúan apuestas según los parámetros ajustados

Análisis histórico de los parámetros desde la fecha elegida arriba
Calcula las apuestas y su éxito desde la fecha elegida arriba
¿Ha repetido algún sorteo 4 o 5 números?

Análisis histórico desde la fecha elegida arriba
Calcula las apuestas y su éxito desde la fecha elegida arriba
Opciones Internet

Proxy

Puerto

Actualizaciones y la última versión en:

Los últimos sorteos y premios se encuentran en:

Activar enlaces

OK

Cancelar

&Calcular

A&zar


Guardar la lista

Cargar la lista
Script de clics de Zelvane

Parámetros 

NÚM1

NÚM2

TXT1

TXT2

Cancelar

OK

