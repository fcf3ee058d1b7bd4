simplemente al azar
número de boleto nunca extraído
últimas 6 cifras del número nunca extraídas
últimas 5 cifras del número nunca extraídas
últimas 4 cifras del número nunca extraídas
