Elegir simplemente al azar
Usar el Nº Clave que menos ha salido
Usar el Nº Clave más atrasado
