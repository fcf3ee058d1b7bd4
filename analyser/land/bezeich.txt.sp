Valdrups Zahlorak Tirelo 7/49                                           Version 1.3

Apuestas



⟳
Actualizar la base de datos
■
Detiene la lectura de los sorteos
◀
mostrar el sorteo anterior
▶
mostrar el sorteo siguiente
Sorteos del sábado

Sorteos del miércoles

Aciert.

Suma

número

editar

valor

Apuesta 1
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 2
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 3
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 4
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 5
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 6
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 7
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 8
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 9
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 10
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 11
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Apuesta 12
Si el nombre de la apuesta está en rojo, esta apuesta no se vuelve a calcular.


















…
Haga clic aquí para cambiar la apuesta 1 con el formulario o generarla con el generador aleatorio
Borrar
Borrar todas las apuestas
Guardar
Guardar las apuestas
Cargar
Cargar apuestas desde un archivo

Número de apuestas a calcular
&Calcular apuestas
Se calcula el número de apuestas elegido con los parámetros indicados
Número de la suerte
Aquí puede ayudar un poco al azar y generar apuestas realmente suyas
Buscar en la base

Distribución

Apuestas

Correo
Envíe aquí sus apuestas por correo electrónico. Incluye un enlace para comprobarlas también en línea
&Jugar en línea
Aquí puede jugar sus apuestas en línea


Valdrups Zahlorak



Más programas de Valdrup



Cálculo

Estadística

Preferir números para las apuestas según la estadística

➜
Distribución de los números extraídos
%


El primer X por ciento recibe una probabilidad mayor
Preferir los números que han salido muy a menudo

%


El primer X por ciento recibe una probabilidad mayor
Preferir los números que han salido muy pocas veces

➜
Crea el gráfico de los números atrasados
%


El primer X por ciento recibe una probabilidad mayor
Números que llevan más tiempo sin salir

El cálculo usa en cada caso el primer x% (p. ej. hasta el 30% del máximo).

➜
Crea el gráfico de las parejas de números
los más raros

Preferir números que forman parejas a menudo

➜
Crea el gráfico de los grupos de tres números
los más raros

Preferir números que forman tríos a menudo

➜
Crea el gráfico de los grupos de cuatro números
los más raros

Preferir números que forman cuartetos a menudo

preferir los números vecinos del último sorteo

Para premios más altos se pueden «desfavorecer» algunos números

evitar los números 1-12 (meses, muy jugados por quienes apuestan fechas) 

reducir el peso de los números 1-31 (fechas): aparecen menos en una apuesta

En «General» puede indicar que solo se usen estos números para el cálculo

Optimización



máximo de números en común con otras apuestas



mínimo de números en común con otras apuestas

aplicar mín./máx. entre cada apuesta y cada otra


Números en común con un sorteo anterior
cantidad máxima de números del último sorteo 
Números en común con un sorteo anterior

Números en común con un sorteo anterior
cantidad máxima de números del penúltimo sorteo 
Números en común con un sorteo anterior

Números en común con un sorteo anterior
cantidad máxima de números del antepenúltimo sorteo 
Números en común con un sorteo anterior
La apuesta no da
La apuesta no debe haber logrado X aciertos en la base, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos


Aquí puede excluir además, p. ej., 3 o 4 aciertos en los últimos sorteos
sorteos

La apuesta no da 
La apuesta no debe haber logrado X aciertos en la base, desde la fecha de la página Gráfico

Ponga el valor en 4 o 5 si elige un número de sorteos muy grande
aciertos en los últimos


Aquí puede excluir además, p. ej., 3 o 4 aciertos en los últimos sorteos
sorteos

La apuesta no coincide con ningún sorteo de la base con 
La apuesta no debe haber logrado X aciertos en la base, desde la fecha de la página Gráfico

Ponga el valor en 5 o 6 si usa la base de datos completa
aciertos

CheckBox35

Matemáticas

➜
Crea el gráfico de las parejas de números
forzar una pareja por apuesta

Las parejas suelen salir solas, pero aquí también se pueden forzar.

sin tríos, cuartetos... seguidos

Los tríos, 

cuartetos... (3-4-5 o 28-29-30-31) son bastante raros y aquí se pueden excluir

Sumas de



a



permitidas por apuesta

➜
Distribución de las sumas
La distribución de las sumas de sorteos pasados está en la página Gráfico, en Suma  

➜
Gráfico de los primos por apuesta


cantidad mínima de primos en cada apuesta

➜
Gráfico de los pares por apuesta


cantidad mínima de pares en cada apuesta

➜
Gráfico de los impares por apuesta


cantidad mínima de impares en cada apuesta

Reintegro

Opción de reintegro

no usar los reintegros de los últimos sorteos



Opción Super6 y Spiel77

General

Opciones generales de cálculo

Máx. de pasadas de cálculo



mil

Puede aumentar las pasadas de cálculo si con sus ajustes no se pudieron calcular todas las apuestas. 

usar solo los números preferidos para las apuestas

mostrar / editar la lista de números para las apuestas

Super6

Super6

Spiel 77

Spiel 77

Gráfico

Distribución
Distribución de los números extraídos
Atrasados
Crea el gráfico de los números atrasados
Suma
Distribución de las sumas
Parejas
Crea el gráfico de las parejas de números
Tríos
Crea el gráfico de los grupos de tres números
Cuartetos
Crea el gráfico de los grupos de cuatro números
desde:

Base de datos

Sorteo

&Actualizar la base de datos

hasta:

Evaluar
Evalúa las apuestas con el sorteo de la fecha elegida
Introducir
introducir a mano los números de un sorteo.
Borrar
Borra el sorteo mostrado
Importar
Importar sorteos de un archivo de texto (CSV) a la base de datos
Exportar
Guardar los sorteos de la base de datos en un archivo de texto (CSV)
Estadística

Buscar parejas
Crea el gráfico de las parejas de números
Buscar tríos
Crea el gráfico de los grupos de tres números
Buscar cuartetos
Crea el gráfico de los grupos de cuatro números
Atrasados
Crea el gráfico de los números atrasados
Primos por apuesta

Impares por apuesta

Pares por apuesta

Análisis histórico

Se calculan apuestas con los parámetros indicados y se evalúan

Análisis histórico de los parámetros desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
recalcular solo tras 3 aciertos

¿Un sorteo ya dio alguna vez 5 o 6 aciertos?

Análisis histórico desde la fecha elegida arriba
Cálculo y aciertos desde la fecha elegida arriba
Opciones de Internet

Proxy





Servidor proxy

Puerto del proxy

Actualización



Servidor de actualización

Enlaces

CheckBox32

Ac&tualizar
Obtiene los sorteos nuevos del servidor de actualización (Ctrl+A o F5)
Ca&lcular

Rec&uperar apuestas
Recupera las apuestas anteriores al último cálculo, borrado, carga o cambio (Ctrl+Z)
&Sorteos

&Importar sorteos...

E&xportar sorteos...

Sprache/Language/Langue

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

Ayuda

Mostrar la documentación

C&errar

Cancelar

Sistema &reducido
Pocas apuestas que garantizan un premio si bastantes números sorteados están entre los suyos
Valdrups Zahlorak – cliente de correo





















Host (servidor SMTP)

Usuario

Contraseña

Correo del remitente

Nombre del remitente

Correo del destinatario

Nombre del destinatario

CC  ...  copia a

CCO  ...  copia oculta

Asunto

Acuse de recibo



...

Enviar correo

Archivo que se envía adjunto ...

Sistema reducido

Sus números:


8 a 35 números del 1 al 49, separados por comas
Garantía:


Al menos una apuesta tiene tantos aciertos

si tantos números sorteados están entre sus números
aciertos si

números sorteados están entre los suyos

Tiempo de búsqueda (segundos):


Cuánto tiempo busca el programa menos apuestas
Elija de 8 a 35 números, no menos que los números sorteados de la garantía.

Cada número del 1 al 49 una sola vez, separados por comas.

Esta garantía necesitaría demasiadas apuestas.

&Calcular
Busca un sistema con el menor número de apuestas
&Detener
Termina la búsqueda con el mejor sistema hasta ahora
Apuestas:

Cota inferior:

Tiempo (segundos):

Garantía comprobada para cada combinación

A las &filas
Pone las primeras apuestas en las filas libres
Guardar &archivos
Guarda todas las apuestas en archivos de doce filas cada uno
E&xportar CSV
Guarda las apuestas como CSV, una por línea
Comprobar &historial
Muestra el mejor acierto del sistema en cada sorteo del periodo
C&errar
Cierra la ventana
Garantía cumplida:

Introducir los números del sorteo

Fecha:



Número 1:



Número 2:



Número 3:



Número 4:



Número 5:



Número 6:



Complementario:

R:



Cancelar

OK

Spiel 77:















Super 6:













Qué números para el cálculo


Guardar la lista

Cargar la lista
&Azar

&Calcular

OK

Cancelar

Sistema &reducido
Calcular un sistema reducido con los números elegidos
¡Elija el script para transferir los números!

Archivo Click-Script de Valdrups

...
Elegir un archivo Click-Script
Parámetros 


Primer número para el script (ZAHL1)

Segundo número para el script (ZAHL2)

Primer texto para el script (TEXT1), por ejemplo el usuario de la tienda

Segundo texto para el script (TEXT2), por ejemplo la contraseña de la tienda
Cancelar

Aceptar

