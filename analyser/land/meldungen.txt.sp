Distribución de los números
Sorteos
Suma
¿Cuántas veces ha salido cada reintegro?
¿Con cuántos números coincidentes parar?
Prueba de apuestas
Un acierto encontrado el:
¿Continuar?
Sorteo encontrado
Parejas
encontrado(s)
Tríos
Boleto n.º 
Distribución de las sumas
Suma
Cuartetos
Parar
Cálculo de los 
Formación de parejas
Formación de tríos
Formación de cuartetos
números atrasados
números vecinos del último sorteo
Comienzo del cálculo de apuestas
Apuesta
Cambie los parámetros para calcular 12 apuestas
Las apuestas se han calculado de nuevo

¿Qué número está atrasado, es decir, desde hace cuántos sorteos no sale?
Distribución de los números de la apuesta
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora el 
Los ajustes actuales dieron para sáb. / miér.
Error al introducir el número
se reinicia ahora
Elegir números para el cálculo
Jugar el boleto en línea
¿Qué reintegro lleva más tiempo sin salir?
Comparar resultados de sorteos
Aciertos de sorteos en la base de datos
Cuántas veces el sorteo siguiente tuvo números parecidos
Cuántas veces el segundo sorteo siguiente tuvo números parecidos
Cuántas veces el tercer sorteo siguiente tuvo números parecidos
Cantidad de primos por apuesta en
eran primos
Cantidad de impares por apuesta en
eran impares
Cantidad de pares por apuesta en
eran pares
¿Seguro que quiere borrar todas las apuestas?
¿Borrar todas las apuestas?


¿Número de boleto?
No se pudo crear el archivo para pasar las apuestas. Compruebe los permisos del programa o inícielo como administrador
