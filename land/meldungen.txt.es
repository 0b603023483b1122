

¡No se garantiza la exactitud de los números!
¿Seguro que desea borrar todos los datos de sorteos y volver a descargarlos de Internet desde el 
 en adelante?
¿Borrar los datos de sorteos?
Distribución de números
Sorteos: 
Suma: 
¿Cuántas veces ha salido cada Nº Clave?
¿Detener a partir de cuántos aciertos?
Prueba de apuesta
Acierto el  
 encontrado. ¿Continuar?
Sorteo encontrado
Parejas encontradas:  
Tríos encontrados:  
Cargue primero los datos de los sorteos
Distribución de sumas
Cuartetos encontrados:  
Detener
Cálculo de parejas
Cálculo de tríos
Cálculo de cuartetos
Cálculo de la distribución de números
Cálculo de los números atrasados
Cálculo de los números vecinos del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los parámetros para poder calcular 12 apuestas
Las apuestas se han vuelto a calcular

Apuestas de Zelvane para el 
Nº Clave
Números atrasados: ¿cuántos sorteos lleva sin salir cada número?
¿Su número de la suerte (1-99999999)?
¡Introduzca su número de la suerte para el generador aleatorio!
Número de la suerte
establecido
Distribución de números de las apuestas
¿Realizar ahora el análisis de la configuración desde el 
en adelante?
Se borrarán las apuestas actuales. ¿Continuar?
La configuración actual obtuvo
Cantidad sin Nº Clave
 apuestas
Error al introducir el número aleatorio



Elegir números para el cálculo
Editar apuesta
Azar
Parar
¿Qué Nº Clave lleva más tiempo sin salir?
¿Realizar ahora el análisis de la base de datos desde el
en adelante?
Se borrarán las apuestas actuales. ¿Continuar?
¿Detener a partir de cuántos aciertos?
Comparar resultados de sorteos
Acierto encontrado el
¿Continuar?
Sorteo encontrado
Aciertos de sorteos en la base de datos
¿Cuántas veces tuvo el sorteo siguiente números parecidos?
