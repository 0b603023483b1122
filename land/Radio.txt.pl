Po prostu losowo
Użyj najrzadziej losowanego Nº Clave
Użyj Nº Clave najdłużej niewylosowanego
