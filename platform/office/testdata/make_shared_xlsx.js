// Writes shared.xlsx: a sheet whose formula columns are shared formula groups.
const ExcelJS = require('exceljs');
const book = new ExcelJS.Workbook();
const ws = book.addWorksheet('Shared');
ws.getCell('A1').value = 'Start';
ws.getCell('B1').value = 'Count';
ws.getCell('C1').value = 'Weighted';
ws.getCell('D1').value = 'Kind';
ws.getCell('E1').value = 'Error';
ws.getCell('B2').value = 1;
const errors = ['#DIV/0!', '#N/A', '#VALUE!', '#REF!'];
const kinds = [2, 7, 3, 4];
let sum = 1;
for (let r = 3; r <= 38; ++r) {
  const count = r - 1;
  sum += count;
  const weighted = count + sum;
  if (r === 3) {
    ws.getCell('B3').value = { formula: 'B2+1', result: count, shareType: 'shared', ref: 'B3:B38' };
    ws.getCell('C3').value = { formula: '$B$2*B3+SUM(B$2:B3)', result: weighted, shareType: 'shared', ref: 'C3:C38' };
  } else {
    ws.getCell('B' + r).value = { sharedFormula: 'B3', result: count };
    ws.getCell('C' + r).value = { sharedFormula: 'C3', result: weighted };
  }
}
for (let r = 3; r <= 10; ++r) {
  ws.getCell('E' + r).value = { error: errors[(r - 3) % 4] };
  ws.getCell('D' + r).value = r === 3 ? { formula: 'ERROR.TYPE(E3)', result: kinds[0], shareType: 'shared', ref: 'D3:D10' }
                                      : { sharedFormula: 'D3', result: kinds[(r - 3) % 4] };
}
book.xlsx.writeFile(process.argv[2] || 'shared.xlsx').then(() => console.log('written'));
