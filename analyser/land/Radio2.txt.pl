po prostu losowo
numer kuponu nigdy nie wylosowany
ostatnie 6 cyfr numeru nigdy nie wylosowane
ostatnie 5 cyfr numeru nigdy nie wylosowane
ostatnie 4 cyfry numeru nigdy nie wylosowane
