simplemente al azar
el reintegro que menos ha salido
el reintegro que más tiempo lleva sin salir
